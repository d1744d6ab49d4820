/*
 * Holds one day in memory together with its path, title, modified flag and the stamp of the file
 * it was last matched with. Opening, reloading and saving each refresh the stamp, which
 * ChangedOnDisk compares with the file to notice a write by someone else. Load and save functions
 * given through SDayFileIo can stand in for the real ones, and then no stamp is kept. Changes and
 * menu commands leave as signals for others to act on.
 */
#include "day/ui/vek_doc.h"

#include <QFile>

#include "base/ui/file_name.h"
#include "day/day_file_lock.h"
#include "res/command_ids.h"

namespace {

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(EncodeFileName(path).toStdString());
}

}  // namespace

CVekDoc::CVekDoc(const SDayFileIo* io, QObject* parent) : QObject(parent), m_io(io) {}

CScopedDayFileIo::CScopedDayFileIo(SDayFileIo& io, CVekDoc::LoadFn load, CVekDoc::SaveFn save)
    : CScopedReplacement(io, {std::move(load), std::move(save)}) {}

void CVekDoc::SetPathName(const QString& path) {
  m_pathName = AbsoluteFileName(path);
  SetTitle(BaseFileName(m_pathName));
}

void CVekDoc::SetTitle(const QString& title) {
  if (m_title == title) return;
  m_title = title;
  emit TitleChanged(title);
}

void CVekDoc::SetModified(bool modified) {
  // Listeners hear only real changes, so callers may set the same value repeatedly.
  if (m_modified == modified) return;
  m_modified = modified;
  emit ModifiedChanged(modified);
}

EDayFileError CVekDoc::OnOpenDocument(const QString& path) {
  const QString full = AbsoluteFileName(path);
  CDay day;
  SDayFileStamp stamp;
  const CVekDoc::LoadFn* load = m_io != nullptr && m_io->load ? &m_io->load : nullptr;
  const EDayFileError e =
      load != nullptr ? (*load)(FsPath(full), &day) : LoadDayFile(FsPath(full), &day, &stamp);
  if (e != EDayFileError::kNone) {
    m_day.Clear();
    return e;
  }
  m_day = std::move(day);
  // A replacement loader gives no stamp; with none held, ChangedOnDisk answers false.
  m_stamp = load != nullptr ? std::nullopt : std::optional(stamp);
  SetPathName(full);
  SetModified(false);
  return EDayFileError::kNone;
}

void CVekDoc::NewAt(const QString& path) {
  m_day.Clear();
  // The path comes first because the stamp below is taken from m_pathName.
  SetPathName(path);
  // The stamp of no file, so a file made there by someone else is a change on disk.
  m_stamp = StampDayFile(FsPath(m_pathName));
  SetModified(false);
}

EDayFileError CVekDoc::Reload() {
  CDay day;
  SDayFileStamp stamp;
  const EDayFileError e = LoadDayFile(FsPath(m_pathName), &day, &stamp);
  // A failed reload keeps the day in memory, unlike a failed open, which clears it.
  if (e != EDayFileError::kNone) return e;
  m_day = std::move(day);
  m_stamp = stamp;
  SetModified(false);
  emit Reloaded();
  return EDayFileError::kNone;
}

bool CVekDoc::ChangedOnDisk(const QString& path) const {
  // Only the document's own path can count as changed; saving under another name never raises the
  // question.
  return path == m_pathName && m_stamp && !(StampDayFile(FsPath(path)) == *m_stamp);
}

SDaySaveResult CVekDoc::OnSaveDocument(const QString& path, bool overwrite,
                                       const LockWaitStep& wait) {
  const QString full = AbsoluteFileName(path);
  SDaySaveResult result;
  if (m_io != nullptr && m_io->save) {
    result.error = m_io->save(FsPath(full), m_day);
    m_stamp.reset();
  } else {
    // Checked and written under the folder's lock, so no other writer comes in between;
    // the question is asked without it, so another writer need not wait for the user.
    CFolderLock lock(FsPath(full), kLockWaitMs, wait);
    if (!lock.Held() && !Refused(lock)) {
      const SDayEditResult failed = DayLockFailure(lock, kLockWaitMs);
      result.error = failed.error;
      result.lockReason = failed.lockReason;
      result.cancelled = failed.cancelled;
      return result;
    }
    // Nothing has been written when this returns. Calling again with overwrite set skips the check
    // and takes the lock anew.
    if (!overwrite && ChangedOnDisk(full)) {
      result.changedOnDisk = true;
      return result;
    }
    SDayFileStamp stamp;
    result.error = SaveDayFile(FsPath(full), m_day, &stamp);
    if (result.error == EDayFileError::kNone) {
      m_stamp = stamp;
      if (lock.Held()) RemoveOldDayLock(FsPath(full));
    }
  }
  if (result.error != EDayFileError::kNone) return result;
  // Reached only after a successful save, so a failed Save As leaves the document under its old
  // name and still modified. Saved comes last so that its listeners find the new path and a
  // cleared flag.
  SetPathName(full);
  SetModified(false);
  emit Saved(m_pathName);
  return result;
}

CCommandTable<CVekDoc> CVekDoc::CommandTable() {
  // The rows only emit requests; the document neither picks a name nor saves by itself.
  static constexpr SCommandRow<CVekDoc> kRows[] = {
      {ID_FILE_SAVE, [](CVekDoc& d, int) { emit d.SaveRequested(); }},
      {ID_FILE_SAVE_AS, [](CVekDoc& d, int) { emit d.SaveAsRequested(); }},
      {ID_FILE_CLOSE, [](CVekDoc& d, int) { emit d.CloseRequested(); }},
  };
  return kRows;
}

bool CVekDoc::OnCommand(int id) { return CommandTable().Run(*this, id); }

bool CVekDoc::OnUpdateCommand(int id, SCommandState* state) {
  return CommandTable().Update(*this, id, state);
}
