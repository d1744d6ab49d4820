/*
 * Runs the read, change and save of a day file under an exclusive flock. EditDayFile takes the
 * lock before it loads and holds it until it returns, after the save. Saving replaces the day file
 * by a rename, so the lock lies on a separate file that stays in place.
 */
#include "day/day_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace {

// How often a lock with a time limit asks again.
constexpr auto kLockRetry = std::chrono::milliseconds(5);
// As the system's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

}  // namespace

fs::path CDayFileLock::LockPathOf(const fs::path& dayPath) {
  // A link to a file not made yet still names that file's lock.
  std::error_code ec;
  fs::path named = dayPath;
  for (int hops = 0; hops < kMaxLinkHops && fs::is_symlink(named, ec); ++hops) {
    const fs::path to = fs::read_symlink(named, ec);
    if (ec) break;
    // A relative target counts from the link's own folder, not from the current one.
    named = to.is_absolute() ? to : named.parent_path() / to;
  }
  // Brings different spellings of one path to the same lock name; the file itself need not exist
  // yet.
  fs::path real = fs::weakly_canonical(named, ec);
  if (ec || real.filename().empty()) real = fs::absolute(dayPath, ec);
  return real.parent_path() / ("." + real.filename().string() + ".lock");
}

CDayFileLock::CDayFileLock(const fs::path& dayPath, int waitMs) {
  const fs::path lockPath = LockPathOf(dayPath);
  // O_NOFOLLOW makes the open fail when the lock's name is itself a symbolic link.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    m_error = DayFileErrorFromErrno(errno, true);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (::flock(fd, waitMs < 0 ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) {
      m_fd = fd;
      return;
    }
    if (errno == EINTR) continue;
    // A waitMs of 0 tries once. A negative one blocks inside flock, so its deadline, already past,
    // does not matter.
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kLockRetry);
  }
  m_error = errno == EWOULDBLOCK ? EDayFileError::kAccessDenied : DayFileErrorFromErrno(errno);
  ::close(fd);
}

CDayFileLock::~CDayFileLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing lets the lock go
}

SDayEditResult EditDayFile(const fs::path& path, EMissingDay missing,
                           const std::function<bool(CDay&)>& edit, EDayStart start) {
  SDayEditResult r;
  CDayFileLock lock(path);
  if (!lock.Held()) {
    r.error = lock.Error();
    // Makes Message use the wording for writing, though nothing was read or written yet.
    r.saving = true;
    return r;
  }
  CDay day;
  if (start == EDayStart::kRead) {
    const EDayFileError e = LoadDayFile(path, &day);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and stays an
    // error.
    const bool absent = e == EDayFileError::kNotFound && missing == EMissingDay::kEmpty &&
                        !fs::exists(fs::symlink_status(path, ec));
    if (e != EDayFileError::kNone && !absent) {
      r.error = e;
      return r;
    }
  }
  // Returns with no error and written false, so Ok() alone does not tell that the day was saved.
  if (!edit(day)) return r;
  r.error = SaveDayFile(path, day);
  r.saving = true;
  r.written = r.error == EDayFileError::kNone;
  return r;
}
