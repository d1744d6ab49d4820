#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {

// How often a waiting lock asks again (and tells its step).
constexpr auto kRetry = std::chrono::milliseconds(10);
// As the system's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

}  // namespace

fs::path CFolderLock::LockPathOf(const fs::path& file) {
  // A link to a file not made yet still names that file's folder.
  std::error_code ec;
  fs::path named = file;
  for (int hops = 0; hops < kMaxLinkHops && fs::is_symlink(named, ec); ++hops) {
    const fs::path to = fs::read_symlink(named, ec);
    if (ec) break;
    named = to.is_absolute() ? to : named.parent_path() / to;
  }
  fs::path real = fs::weakly_canonical(named, ec);
  if (ec || real.filename().empty()) real = fs::absolute(file, ec);
  return real.parent_path() / kFileName;
}

void CFolderLock::Fail(ELockError e, int err) {
  m_error = e;
  m_errno = err;
}

CFolderLock::CFolderLock(const fs::path& file, int waitMs, const LockWaitStep& step)
    : m_lockPath(LockPathOf(file)) {
  // A device or a pipe is refused before anything is made beside it.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Fail(ELockError::kRefused);
    return;
  }
  // Read-only is enough for flock, so a lock file another user made still serves; never
  // through a link, and without waiting for a pipe put in its place.
  const int fd =
      ::open(m_lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int err = errno;
    Fail(err == ENOENT || err == ENOTDIR ? ELockError::kNoFolder : ELockError::kCannotMake, err);
    return;
  }
  struct stat lockSt {};
  if (::fstat(fd, &lockSt) != 0 || !S_ISREG(lockSt.st_mode)) {
    const int err = S_ISDIR(lockSt.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    Fail(ELockError::kCannotMake, err);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      m_fd = fd;
      return;
    }
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      ::close(fd);  // a file system without locks, for one
      Fail(ELockError::kCannotMake, err);
      return;
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    const bool timedOut = waitMs >= 0 && waited >= waitMs;
    if (timedOut || (step && !step(static_cast<int>(waited)))) {
      ::close(fd);
      Fail(timedOut ? ELockError::kHeld : ELockError::kCancelled);
      return;
    }
    auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(kRetry);
    if (waitMs >= 0) pause = std::min(pause, std::chrono::milliseconds(waitMs - waited));
    std::this_thread::sleep_for(pause);
  }
}

CFolderLock::~CFolderLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing lets the lock go
}

std::string LockFailureReason(const CFolderLock& lock, int waitMs) {
  switch (lock.Error()) {
    case ELockError::kHeld:
      if (waitMs < 1000) return StringOrEmpty(IDS_LOCK_HELD);
      return FormatString(IDS_LOCK_HELD_WAITED, {std::to_string(waitMs / 1000)});
    case ELockError::kCannotMake: {
      const int err = lock.SystemError();
      const std::string why = err == ELOOP    ? StringOrEmpty(IDS_LOCK_IS_LINK)
                              : err == EISDIR ? StringOrEmpty(IDS_LOCK_IS_FOLDER)
                              : err == EINVAL ? StringOrEmpty(IDS_LOCK_NOT_FILE)
                                              : std::string(std::strerror(err));
      return FormatString(IDS_LOCK_CANNOT_MAKE, {lock.LockPath().string(), why});
    }
    default:
      return {};
  }
}

std::string LockWaitingText(const std::string& file) {
  return FormatString(IDS_LOCK_WAITING, {file});
}
