#pragma once
// CVekDoc: the day document, six meals, read from and saved to a .ov3 day file.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/folder_lock.h"
#include "base/scoped_replacement.h"
#include "base/ui/command_target.h"
#include "day/day.h"
#include "day/day_file.h"

struct SDayFileIo;

// What a save came to: written, a day file error, the folder's lock not had (its reason,
// or the wait given up), or nothing written because the file changed on disk since the
// window read or saved it.
struct SDaySaveResult {
  EDayFileError error = EDayFileError::kNone;
  std::string lockReason;
  bool cancelled = false;
  bool changedOnDisk = false;
  bool Saved() const {
    return error == EDayFileError::kNone && lockReason.empty() && !cancelled && !changedOnDisk;
  }
};

// The day document: six meals, a path, a title and the modified flag. It reads and writes
// its file and says how that went; the window around it asks and shows.
class CVekDoc : public QObject, public CCommandTarget {
  Q_OBJECT
 public:
  // io: what tests put in place of the day file's reader and writer; null, or empty
  // functions, mean the file's own. It must outlive the document.
  explicit CVekDoc(const SDayFileIo* io = nullptr, QObject* parent = nullptr);

  CDay& Day() { return m_day; }
  const CDay& Day() const { return m_day; }
  CMeal& Meal(int m) { return m_day.Meal(m); }

  const QString& PathName() const { return m_pathName; }
  void SetPathName(const QString& path);
  const QString& Title() const { return m_title; }
  void SetTitle(const QString& title);

  bool IsModified() const { return m_modified; }
  void SetModified(bool modified = true);

  // Reads the day from a file. On failure the day is left empty and the error comes back
  // for the window to show.
  EDayFileError OnOpenDocument(const QString& path);
  // A new, empty day that already has its file name (a dated day of the diary without a file
  // yet): Save writes it there without asking for a name, and asks first if a file of that
  // name appears meanwhile.
  void NewAt(const QString& path);
  // Writes the day to a file and makes it the day's path; on failure the day stays
  // modified. The write holds the lock of the file's folder (as orvanel-cli's writers do),
  // waiting for another holder as long as a writer waits, telling wait meanwhile. Over the
  // day's own file that someone else changed since this window read or saved it, nothing
  // is written unless `overwrite`: the result says so and the window asks the user.
  SDaySaveResult OnSaveDocument(const QString& path, bool overwrite = false,
                                const LockWaitStep& wait = {});
  // Reads the day's file again, dropping the window's changes; on failure the window's
  // day stays as it was.
  EDayFileError Reload();

  // The commands the document takes, each with its state.
  static CCommandTable<CVekDoc> CommandTable();
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SCommandState* state) override;

  // Tests replace the file reader and writer to produce each error.
  using LoadFn = std::function<EDayFileError(const std::filesystem::path&, CDay*)>;
  using SaveFn = std::function<EDayFileError(const std::filesystem::path&, const CDay&)>;

 signals:
  void ModifiedChanged(bool modified);
  void TitleChanged(const QString& title);
  // Save (ID_FILE_SAVE), Save As (ID_FILE_SAVE_AS) and Close (ID_FILE_CLOSE) were chosen:
  // the window carries them out, with its questions and file dialog.
  void SaveRequested();
  void SaveAsRequested();
  void CloseRequested();
  // The day was saved under a (new) path.
  void Saved(const QString& path);
  // The day was read again from its file: what showed it must show it anew.
  void Reloaded();

 private:
  // The file changed on disk since it was read or saved here.
  bool ChangedOnDisk(const QString& path) const;

  const SDayFileIo* m_io;
  CDay m_day;
  // What the day's file held when it was last read or saved here (none when read or
  // written through a test's stand-in).
  std::optional<SDayFileStamp> m_stamp;
  QString m_pathName;
  QString m_title;
  bool m_modified = false;
};

// The reader and writer that stand in for the day file's (empty: the real ones); the
// session owns them.
struct SDayFileIo {
  CVekDoc::LoadFn load;
  CVekDoc::SaveFn save;
};

// Tests: days are read with load and written with save while it lives (an empty function
// means the real one); what it replaced comes back after.
class CScopedDayFileIo : public CScopedReplacement<SDayFileIo> {
 public:
  CScopedDayFileIo(SDayFileIo& io, CVekDoc::LoadFn load, CVekDoc::SaveFn save);
};
