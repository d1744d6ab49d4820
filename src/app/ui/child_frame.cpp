#include "app/ui/child_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QScrollArea>

#include "base/ui/file_name.h"
#include "base/ui/lock_wait.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/vek_view.h"
#include "res/string_ids.h"

CChildFrame::CChildFrame(const SVekViewParts& parts, std::unique_ptr<CVekDoc> doc, QWidget* parent)
    : QMdiSubWindow(parent), m_doc(std::move(doc)), m_view(new CVekView(parts, m_doc.get())) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/pictures/day_document.svg")));
  // Below the smallest size that keeps every control usable the view scrolls.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(m_view);
  // Tab moves among the view's controls, never onto the frame that scrolls them.
  scroll->setFocusPolicy(Qt::NoFocus);
  setWidget(scroll);
  connect(m_doc.get(), &CVekDoc::TitleChanged, this, &CChildFrame::UpdateTitle);
  connect(m_doc.get(), &CVekDoc::ModifiedChanged, this, &QWidget::setWindowModified);
  connect(m_doc.get(), &CVekDoc::SaveRequested, this, [this] { Save(); });
  connect(m_doc.get(), &CVekDoc::SaveAsRequested, this, [this] { SaveAs(); });
  connect(m_doc.get(), &CVekDoc::CloseRequested, this, &QWidget::close);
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
  // A screen reader names the day the view and its frame show.
  m_view->setAccessibleName(PlainTitleText(m_doc->Title()));
  widget()->setAccessibleName(PlainTitleText(m_doc->Title()));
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

bool CChildFrame::Save() { return SaveAs(m_doc->PathName()); }

bool CChildFrame::SaveAs(const QString& path) {
  QString name = path;
  if (name.isEmpty()) {
    const QString proposed = m_doc->PathName().isEmpty() ? m_doc->Title() : m_doc->PathName();
    name = PromptSaveDayFile(QApplication::activeWindow(), proposed);
    if (name.isEmpty()) return false;
  }
  return SaveTo(name);
}

bool CChildFrame::SaveTo(const QString& path) {
  const QString full = AbsoluteFileName(path);
  for (bool overwrite = false;;) {
    SDaySaveResult r;
    {
      // Shown only while the lock is waited for.
      CLockWait wait(QApplication::activeWindow(), full);
      r = m_doc->OnSaveDocument(full, overwrite, wait.Step());
    }
    if (!r.changedOnDisk) {
      if (!r.lockReason.empty()) {
        ShowMessage(QApplication::activeWindow(),
                    Text(IDS_LOCK_FAILED).arg(full, QString::fromStdString(r.lockReason)),
                    EMessageButtons::kOk, EMessageIcon::kExclamation);
      } else if (r.error != EDayFileError::kNone) {
        ShowDayFileError(QApplication::activeWindow(), r.error, true, full);
      }
      return r.Saved();
    }
    switch (ShowMessage(QApplication::activeWindow(), Text(IDS_FILE_CHANGED_ON_DISK).arg(full),
                        EMessageButtons::kKeepReloadSaveAsCancel, EMessageIcon::kExclamation)) {
      case EMessageAnswer::kKeepMine:
        overwrite = true;
        continue;
      case EMessageAnswer::kReloadTheirs:
        // The window now holds their day; this window's day was not saved.
        Reload();
        return false;
      case EMessageAnswer::kSaveAs:
        return SaveAs();
      default:
        return false;
    }
  }
}

void CChildFrame::Reload() {
  const EDayFileError e = m_doc->Reload();
  if (e != EDayFileError::kNone) {
    ShowDayFileError(QApplication::activeWindow(), e, false, m_doc->PathName());
  }
}

bool CChildFrame::SaveModified() {
  if (!m_doc->IsModified()) return true;
  const QString name = m_doc->PathName().isEmpty() ? Text(IDS_UNTITLED) : m_doc->PathName();
  switch (ShowMessage(QApplication::activeWindow(), Text(IDS_ASK_TO_SAVE).arg(name),
                      EMessageButtons::kYesNoCancel, EMessageIcon::kExclamation)) {
    case EMessageAnswer::kYes:
      return Save();
    case EMessageAnswer::kNo:
      return true;
    default:
      return false;
  }
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!m_asked && !SaveModified()) {
    event->ignore();
    return;
  }
  m_asked = true;
  QMdiSubWindow::closeEvent(event);
}
