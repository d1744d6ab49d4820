#include "app/ui/main_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "day/ui/vek_doc.h"
#include "planner/ui/vek_view.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("Orvanel"));
  setCentralWidget(m_mdi);
}

CVekView* CMainFrame::NewDay() {
  auto* doc = new CVekDoc;
  doc->SetTitle(QStringLiteral("VM%1").arg(++m_newCount));
  auto* view = new CVekView(doc);
  doc->setParent(view);
  QMdiSubWindow* sub = m_mdi->addSubWindow(view);
  sub->setWindowTitle(doc->Title());
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  view->OnInitialUpdate();
  return view;
}
