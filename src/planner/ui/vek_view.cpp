#include "planner/ui/vek_view.h"

#include "day/ui/vek_doc.h"

CVekView::CVekView(CVekDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {}

CVekView::~CVekView() = default;

void CVekView::OnInitialUpdate() {}
