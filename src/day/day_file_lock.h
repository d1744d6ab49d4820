#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "base/folder_lock.h"
#include "day/day.h"
#include "day/day_file.h"

// Outcome of EditDayFile: the error and whether it came while writing the day.
struct SDayEditResult {
  EDayFileError error = EDayFileError::kNone;
  bool saving = false;
  bool written = false;    // the day was saved (edit returned true)
  bool cancelled = false;  // the wait for the lock was given up
  // Why the folder's lock was not had ("held by another program (waited 10 s)"), when
  // that is what went wrong.
  std::string lockReason;
  bool Ok() const { return error == EDayFileError::kNone && lockReason.empty() && !cancelled; }
  // The message for a file: the day file's error or the lock's reason.
  std::string Message(const std::string& path) const;
  // What went wrong with the file, after its name: the error's or the lock's.
  std::string Reason(const std::string& path) const;
};

// The outcome of a folder lock that was not had, for a day file: a missing folder is the
// file's "not found"; a file the lock refused gets no lock and is left to the day file's
// own reader and writer (Refused() then).
SDayEditResult DayLockFailure(const CFolderLock& lock, int waitMs);
inline bool Refused(const CFolderLock& lock) { return lock.Error() == ELockError::kRefused; }
// The lock beside a day that earlier releases made, ".NAME.lock": gone once the day is
// written under its folder's lock.
void RemoveOldDayLock(const std::filesystem::path& dayPath);

enum class EMissingDay {
  kError,  // a file that is not there is the "not found" error
  kEmpty,  // a file that is not there (no name at all, not a dangling link) is an empty day
};
enum class EDayStart {
  kRead,   // edit starts from the day in the file
  kEmpty,  // edit starts from an empty day; the old file is only replaced (import)
};

// Reads the day under its folder's lock, lets edit change it and saves it before the lock
// is let go. edit returning false writes nothing (its own error is the caller's to report).
SDayEditResult EditDayFile(const std::filesystem::path& path, EMissingDay missing,
                           const std::function<bool(CDay&)>& edit,
                           EDayStart start = EDayStart::kRead, const SLockWait& wait = {});
