#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "day/day.h"
#include "day/day_file.h"

// An advisory lock on one day file, held from construction to destruction: every writer
// (orvanel-cli add, import, remove, set and the program's Save) takes it for its whole
// read-modify-write, so two writers of one day wait for each other instead of losing
// entries. The lock lies on a hidden file beside the day, ".NAME.lock" (mode 0600), and
// two names of one file (a symbolic link) share it.
class CDayFileLock {
 public:
  // Waits for the lock: for ever when waitMs is negative, else at most waitMs.
  explicit CDayFileLock(const std::filesystem::path& dayPath, int waitMs = -1);
  ~CDayFileLock();
  CDayFileLock(const CDayFileLock&) = delete;
  CDayFileLock& operator=(const CDayFileLock&) = delete;

  bool Held() const { return m_fd >= 0; }
  // Why it is not held: the day file error of the failing step (kAccessDenied after a
  // wait that ran out).
  EDayFileError Error() const { return m_error; }

  // The lock file that guards a day file.
  static std::filesystem::path LockPathOf(const std::filesystem::path& dayPath);

 private:
  int m_fd = -1;
  EDayFileError m_error = EDayFileError::kNone;
};

// Outcome of EditDayFile: the error and whether it came while writing the day.
struct SDayEditResult {
  EDayFileError error = EDayFileError::kNone;
  bool saving = false;
  bool written = false;  // the day was saved (edit returned true)
  bool Ok() const { return error == EDayFileError::kNone; }
  std::string Message(const std::string& path) const {
    return DayFileErrorMessage(error, saving, path);
  }
};

enum class EMissingDay {
  kError,  // a file that is not there is the "not found" error
  kEmpty,  // a file that is not there (no name at all, not a dangling link) is an empty day
};
enum class EDayStart {
  kRead,   // edit starts from the day in the file
  kEmpty,  // edit starts from an empty day; the old file is only replaced (import)
};

// Reads the day under the lock, lets edit change it and saves it before the lock is let
// go. edit returning false writes nothing (its own error is the caller's to report).
SDayEditResult EditDayFile(const std::filesystem::path& path, EMissingDay missing,
                           const std::function<bool(CDay&)>& edit,
                           EDayStart start = EDayStart::kRead);
