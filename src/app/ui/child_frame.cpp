#include "app/ui/child_frame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QScrollArea>

#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/vek_view.h"

CChildFrame::CChildFrame(std::unique_ptr<CVekDoc> doc, QWidget* parent)
    : QMdiSubWindow(parent), m_doc(std::move(doc)), m_view(new CVekView(m_doc.get())) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/pictures/day_document.svg")));
  // Below the smallest size that keeps every control usable the view scrolls.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(m_view);
  setWidget(scroll);
  connect(m_doc.get(), &CVekDoc::TitleChanged, this, &CChildFrame::UpdateTitle);
  connect(m_doc.get(), &CVekDoc::ModifiedChanged, this, &QWidget::setWindowModified);
  connect(m_doc.get(), &CVekDoc::CloseRequested, this, &CChildFrame::CloseWithoutAsking);
  UpdateTitle();
  setWindowModified(m_doc->IsModified());
}

CChildFrame::~CChildFrame() {
  // The view goes before the document it shows; while the document goes, the window
  // already has none.
  delete m_view;
  m_view = nullptr;
  m_doc.reset();
}

void CChildFrame::UpdateTitle() {
  setWindowTitle(PlainTitleText(m_doc->Title()) + QStringLiteral("[*]"));
}

QSize CChildFrame::sizeHint() const {
  // The planner view has no size of its own to offer; without this Cascade shrinks the
  // windows to their title bars.
  if (const QMdiArea* area = mdiArea()) return area->viewport()->size() * 3 / 4;
  return QMdiSubWindow::sizeHint();
}

void CChildFrame::CloseWithoutAsking() {
  m_asked = true;
  if (!close()) m_asked = false;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!m_asked && !m_doc->SaveModified()) {
    event->ignore();
    return;
  }
  m_asked = true;
  QMdiSubWindow::closeEvent(event);
}
