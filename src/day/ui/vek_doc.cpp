/*
 * Loads, holds and saves one day, and asks the user whatever a save or a close needs to know. Each
 * save ends in OnSaveDocument: DoSave settles the name first, DoFileSave goes through DoSave, and
 * SaveModified through DoFileSave. A stamp taken at each read or write of the real file lets a
 * later save notice that the file has changed meanwhile. When opening or saving, the path and the
 * modified flag change only after the file work succeeded, so listeners hear of finished steps.
 */
#include "day/ui/vek_doc.h"

#include <QApplication>
#include <QFile>

#include "base/session_parts.h"
#include "base/ui/file_name.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/day_file_lock.h"
#include "day/ui/file_dialogs.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {

// How long Save waits for another writer of the day (orvanel-cli) to finish.
constexpr int kSaveLockWaitMs = 5000;

// Returns a reference into the session's part, so a replacement takes effect at the next call. An
// empty function tests false, and the callers then use the real reader.
CVekDoc::LoadFn& Loader() { return SessionPart<SDayFileIo>().load; }
CVekDoc::SaveFn& Saver() { return SessionPart<SDayFileIo>().save; }

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(EncodeFileName(path).toStdString());
}

void ShowFileError(EDayFileError e, bool saving, const QString& path) {
  ShowMessage(QApplication::activeWindow(),
              QString::fromStdString(DayFileErrorMessage(e, saving, path.toStdString())),
              EMessageButtons::kOk, EMessageIcon::kExclamation);
}

}  // namespace

CVekDoc::CVekDoc(QObject* parent) : QObject(parent) {}

CScopedDayFileIo::CScopedDayFileIo(CVekDoc::LoadFn load, CVekDoc::SaveFn save)
    : CScopedReplacement(SessionPart<SDayFileIo>(), {std::move(load), std::move(save)}) {}

void CVekDoc::SetPathName(const QString& path) {
  // Stored as an absolute name because ChangedOnDisk compares paths as text, and OnSaveDocument
  // hands it an absolute one.
  m_pathName = AbsoluteFileName(path);
  SetTitle(BaseFileName(m_pathName));
}

void CVekDoc::SetTitle(const QString& title) {
  if (m_title == title) return;
  m_title = title;
  emit TitleChanged(title);
}

void CVekDoc::SetModified(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  emit ModifiedChanged(modified);
}

bool CVekDoc::OnOpenDocument(const QString& path) {
  const QString full = AbsoluteFileName(path);
  CDay day;
  SDayFileStamp stamp;
  const EDayFileError e =
      Loader() ? Loader()(FsPath(full), &day) : LoadDayFile(FsPath(full), &day, &stamp);
  if (e != EDayFileError::kNone) {
    m_day.Clear();
    ShowFileError(e, false, full);
    return false;
  }
  m_day = std::move(day);
  m_stamp = Loader() ? std::nullopt : std::optional(stamp);
  SetPathName(full);
  SetModified(false);
  return true;
}

bool CVekDoc::Reload() {
  // Read aside first: a failed read must not touch m_day, which may hold unsaved work.
  CDay day;
  SDayFileStamp stamp;
  const EDayFileError e = LoadDayFile(FsPath(m_pathName), &day, &stamp);
  if (e != EDayFileError::kNone) {
    ShowFileError(e, false, m_pathName);
    return false;
  }
  m_day = std::move(day);
  m_stamp = stamp;
  SetModified(false);
  emit Reloaded();
  return true;
}

bool CVekDoc::ChangedOnDisk(const QString& path) const {
  // Only the day's own file is compared. The stamp says nothing about another path, so Save As
  // onto a different existing file raises no question here.
  return path == m_pathName && m_stamp && !(StampDayFile(FsPath(path)) == *m_stamp);
}

bool CVekDoc::OnSaveDocument(const QString& path) {
  const QString full = AbsoluteFileName(path);
  EDayFileError e = EDayFileError::kNone;
  if (Saver()) {
    e = Saver()(FsPath(full), m_day);
    m_stamp.reset();
  } else {
    // The first round compares the stamp. Keeping one's own day starts a second round, which takes
    // the lock anew and writes without comparing.
    for (bool overwrite = false;;) {
      {
        // Checked and written under the lock, so no other writer comes in between.
        CDayFileLock lock(FsPath(full), kSaveLockWaitMs);
        if (!lock.Held()) {
          e = lock.Error();
          break;
        }
        if (overwrite || !ChangedOnDisk(full)) {
          SDayFileStamp stamp;
          e = SaveDayFile(FsPath(full), m_day, &stamp);
          // The stamp must follow the write: with the old one, the next save would take this
          // window's own write for someone else's.
          if (e == EDayFileError::kNone) m_stamp = stamp;
          break;
        }
      }
      // Asked without the lock: another writer need not wait for the user.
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
          // This runs a whole new save under the name the user picks, and its result stands for
          // this one.
          return DoSave(QString());
        default:
          return false;
      }
    }
  }
  if (e != EDayFileError::kNone) {
    ShowFileError(e, true, full);
    return false;
  }
  SetPathName(full);
  // The flag drops before Saved goes out, so a listener already finds the new path and an
  // unmodified day.
  SetModified(false);
  emit Saved(m_pathName);
  return true;
}

bool CVekDoc::DoSave(const QString& path) {
  QString name = path;
  if (name.isEmpty()) {
    name = PromptSaveDayFile(QApplication::activeWindow(),
                             m_pathName.isEmpty() ? m_title : m_pathName);
    if (name.isEmpty()) return false;
  }
  return OnSaveDocument(name);
}

bool CVekDoc::DoFileSave() { return DoSave(m_pathName); }

bool CVekDoc::SaveModified() {
  if (!m_modified) return true;
  const QString name = m_pathName.isEmpty() ? Text(IDS_UNTITLED) : m_pathName;
  const QString text = Text(IDS_ASK_TO_SAVE).arg(name);
  switch (ShowMessage(QApplication::activeWindow(), text, EMessageButtons::kYesNoCancel,
                      EMessageIcon::kExclamation)) {
    case EMessageAnswer::kYes:
      // A cancelled name prompt counts as a failed save here, so the day stays open.
      return DoFileSave();
    case EMessageAnswer::kNo:
      return true;
    default:
      return false;
  }
}

bool CVekDoc::OnCommand(int id) {
  switch (id) {
    case ID_FILE_SAVE:
      DoFileSave();
      // True means the command was handled here, even when the save failed or was cancelled.
      return true;
    case ID_FILE_SAVE_AS:
      DoSave(QString());
      return true;
    case ID_FILE_CLOSE:
      if (SaveModified()) emit CloseRequested();
      return true;
    default:
      return false;
  }
}

bool CVekDoc::OnUpdateCommand(int id, SCommandState* state) {
  (void)state;
  return id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS || id == ID_FILE_CLOSE;
}
