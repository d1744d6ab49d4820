/*
 * Keeps the open days as child windows of one QMdiArea and holds no list of its own, so each
 * lookup walks the area's current windows. A path is first matched against the open documents;
 * without a match a CVekDoc is loaded or created and AddFrame wraps it in a window. Opening a file
 * and the document's Saved signal both lead to Remember, which updates the recent list if one has
 * been set.
 */
#include "app/ui/doc_manager.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <memory>

#include "app/ui/child_frame.h"
#include "base/recent_file_list.h"
#include "base/ui/file_name.h"
#include "day/ui/doc_template.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/vek_view.h"

CDocManager::CDocManager(QMdiArea* area, const SVekViewParts& views, const SDayFileIo& fileIo,
                         QObject* parent)
    : QObject(parent), m_area(area), m_views(views), m_fileIo(fileIo) {}

void CDocManager::SetRecentFiles(CRecentFileList* list) {
  m_recent = list;
  emit RecentFilesChanged();
}

CChildFrame* CDocManager::AddFrame(CVekDoc* doc) {
  // The frame takes ownership of doc here; the raw pointer is used below only to connect its
  // signal.
  auto* child = new CChildFrame(m_views, std::unique_ptr<CVekDoc>(doc));
  m_area->addSubWindow(child);
  connect(doc, &CVekDoc::Saved, this, &CDocManager::Remember);
  emit FrameAdded(child);
  child->showMaximized();
  child->View()->OnInitialUpdate();
  return child;
}

CChildFrame* CDocManager::NewDay() {
  auto* doc = new CVekDoc(&m_fileIo);
  // The count is raised before use, so the first new day gets 1, and closing a day does not free
  // its number.
  doc->SetTitle(DayDocTemplate().docName + QString::number(++m_newCount));
  return AddFrame(doc);
}

CChildFrame* CDocManager::FindOpen(const QString& path) const {
  const QString canonical = CanonicalFileName(path);
  // An empty canonical name must match nothing: an open day whose own path also yields an empty
  // one would otherwise compare equal.
  if (canonical.isEmpty()) return nullptr;
  for (CChildFrame* f : Frames()) {
    const QString& p = f->Document()->PathName();
    if (!p.isEmpty() && CanonicalFileName(p) == canonical) return f;
  }
  return nullptr;
}

CChildFrame* CDocManager::FindOpenName(const QString& path) const {
  if (CChildFrame* open = FindOpen(path)) return open;
  // A dated day not saved yet has no file to compare: its name is what it is.
  const QString full = AbsoluteFileName(path);
  for (CChildFrame* f : Frames())
    if (f->Document()->PathName() == full) return f;
  return nullptr;
}

CChildFrame* CDocManager::OpenDay(const QString& path) {
  if (CChildFrame* open = FindOpen(path)) {
    m_area->setActiveSubWindow(open);
    Remember(open->Document()->PathName());
    return open;
  }
  auto doc = std::make_unique<CVekDoc>(&m_fileIo);
  // The document stays in the unique_ptr until it has loaded, so a failed read frees it and no
  // window appears.
  if (const EDayFileError e = doc->OnOpenDocument(path); e != EDayFileError::kNone) {
    ShowDayFileError(QApplication::activeWindow(), e, false, AbsoluteFileName(path));
    return nullptr;
  }
  Remember(doc->PathName());
  return AddFrame(doc.release());
}

CChildFrame* CDocManager::OpenDatedDay(const QString& path) {
  if (CChildFrame* open = FindOpenName(path)) {
    m_area->setActiveSubWindow(open);
    return open;
  }
  // Only a name that is not there at all is a new day; anything else opens, or says why not.
  if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return OpenDay(path);
  auto* doc = new CVekDoc(&m_fileIo);
  doc->NewAt(path);
  return AddFrame(doc);
}

CChildFrame* CDocManager::OnFileOpen() {
  const QString path = PromptOpenDayFile(m_area->window());
  return path.isEmpty() ? nullptr : OpenDay(path);
}

CChildFrame* CDocManager::OpenRecentFile(int index) {
  if (m_recent == nullptr || index < 0 ||
      static_cast<size_t>(index) >= m_recent->Entries().size()) {
    return nullptr;
  }
  // The name is copied out first, because a successful OpenDay changes the list through Remember.
  const QString path =
      DecodeFileName(QByteArray::fromStdString(m_recent->Entries()[static_cast<size_t>(index)]));
  CChildFrame* f = OpenDay(path);
  if (f == nullptr) {
    // OpenDay reaches Remember only on success, so a failed open has not itself shifted the entry
    // at index.
    m_recent->Remove(static_cast<size_t>(index));
    emit RecentFilesChanged();
  }
  return f;
}

void CDocManager::Remember(const QString& path) {
  if (m_recent == nullptr || path.isEmpty()) return;
  m_recent->Add(EncodeFileName(path).toStdString());
  emit RecentFilesChanged();
}

QList<CChildFrame*> CDocManager::Frames() const {
  QList<CChildFrame*> out;
  for (QMdiSubWindow* w : m_area->subWindowList()) {
    if (auto* f = qobject_cast<CChildFrame*>(w)) out.append(f);
  }
  return out;
}

bool CDocManager::SaveAllModified() {
  for (CChildFrame* f : Frames()) {
    // The day being asked about comes to the front, so two "Untitled" prompts can be
    // told apart.
    if (f->Document()->IsModified()) m_area->setActiveSubWindow(f);
    // A refusal at the second of three days leaves the first already dealt with and the third
    // unasked.
    if (!f->SaveModified()) return false;
  }
  return true;
}

void CDocManager::CloseAll() {
  // Frames returns a separate list, so windows leaving the area do not disturb the loop.
  for (CChildFrame* f : Frames()) f->CloseWithoutAsking();
}
