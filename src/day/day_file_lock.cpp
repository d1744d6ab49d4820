/*
 * Runs a change to a day file as one load, edit and save, and reports lock trouble and file
 * trouble through one result type. EditDayFile keeps its CFolderLock from before the load until
 * after the save. A lock that was not had goes through DayLockFailure, except a refused one, where
 * the work goes on without a lock.
 */
#include "day/day_file_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

std::string SDayEditResult::Message(const std::string& path) const {
  if (!lockReason.empty()) return FormatString(IDS_LOCK_FAILED, {path, lockReason});
  return DayFileErrorMessage(error, saving, path);
}

std::string SDayEditResult::Reason(const std::string& path) const {
  return lockReason.empty() ? DayFileErrorMessage(error, saving, path) : lockReason;
}

SDayEditResult DayLockFailure(const CFolderLock& lock, int waitMs) {
  SDayEditResult r;
  r.saving = true;
  // kNone and kRefused leave a result whose Ok() is true, so callers test Held() and Refused()
  // before asking for a failure.
  switch (lock.Error()) {
    case ELockError::kNone:
    case ELockError::kRefused:
      break;
    case ELockError::kNoFolder:
      r.error = EDayFileError::kNotFound;
      break;
    case ELockError::kCancelled:
      r.cancelled = true;
      break;
    case ELockError::kHeld:
    case ELockError::kCannotMake:
      r.lockReason = LockFailureReason(lock, waitMs);
      break;
  }
  return r;
}

void RemoveOldDayLock(const fs::path& dayPath) {
  std::error_code ec;
  // Links are resolved first: for a link to /d/mon.ov3 the name looked for is /d/.mon.ov3.lock,
  // not one beside the link.
  fs::path real = fs::weakly_canonical(dayPath, ec);
  if (ec) real = dayPath;
  const fs::path old = real.parent_path() / ("." + real.filename().string() + ".lock");
  struct stat st {};
  // Only what such a lock was: an empty file of our own.
  if (::lstat(old.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
      st.st_uid == ::geteuid())
    ::unlink(old.c_str());
}

SDayEditResult EditDayFile(const fs::path& path, EMissingDay missing,
                           const std::function<bool(CDay&)>& edit, EDayStart start,
                           const SLockWait& wait) {
  CFolderLock lock(path, wait.waitMs, wait.step);
  if (!lock.Held() && !Refused(lock)) return DayLockFailure(lock, wait.waitMs);
  SDayEditResult r;
  CDay day;
  if (start == EDayStart::kRead) {
    const EDayFileError e = LoadDayFile(path, &day);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still exists here and stays an
    // error instead of becoming an empty day.
    const bool absent = e == EDayFileError::kNotFound && missing == EMissingDay::kEmpty &&
                        !fs::exists(fs::symlink_status(path, ec));
    if (e != EDayFileError::kNone && !absent) {
      r.error = e;
      return r;
    }
  }
  // Ok() is true here too; only written tells this from a save.
  if (!edit(day)) return r;
  r.error = SaveDayFile(path, day);
  r.saving = true;
  r.written = r.error == EDayFileError::kNone;
  if (r.written && lock.Held()) RemoveOldDayLock(path);
  return r;
}
