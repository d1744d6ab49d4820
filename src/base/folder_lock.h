#pragma once
#include <filesystem>
#include <functional>
#include <string>

// How long a writer waits for a lock held by another program, and after how long it says
// that it waits.
inline constexpr int kLockWaitMs = 10000;
inline constexpr int kLockSpeakAfterMs = 1000;

enum class ELockError {
  kNone,
  kHeld,        // another program held it for the whole wait
  kCancelled,   // the caller gave the wait up
  kRefused,     // the file is no regular file (a device, a pipe, a folder): no lock is made
  kNoFolder,    // the file's folder is not there
  kCannotMake,  // the lock file cannot be made or used; SystemError() says why
};

// Told while the wait goes on, with the milliseconds waited so far; false gives it up.
using LockWaitStep = std::function<bool(int waitedMs)>;

// How a writer waits for a folder's lock.
struct SLockWait {
  int waitMs = kLockWaitMs;
  LockWaitStep step;
};

// The lock every writer of a file in one folder takes for its whole read-modify-write (the
// program's Save, orvanel-cli's edits, the personal food file's writers), so that two
// writers wait for each other instead of losing each other's changes. One hidden lock file
// serves the whole folder; it is the owner's alone (0600). Two names of one file (a link)
// lock the folder the file really lies in. An advisory flock: it goes with the process, so
// a killed holder never leaves a folder locked. Not re-entrant: a second lock of the same
// folder in one process waits as another program's would.
class CFolderLock {
 public:
  static constexpr const char* kFileName = ".orvanel.lock";

  // Waits at most waitMs (for ever when negative, not at all when 0), calling step between
  // tries.
  explicit CFolderLock(const std::filesystem::path& file, int waitMs = kLockWaitMs,
                       const LockWaitStep& step = {});
  ~CFolderLock();
  CFolderLock(const CFolderLock&) = delete;
  CFolderLock& operator=(const CFolderLock&) = delete;

  bool Held() const { return m_fd >= 0; }
  ELockError Error() const { return m_error; }
  // errno of kCannotMake (ELOOP for a link in the lock file's place, EISDIR for a folder).
  int SystemError() const { return m_errno; }
  // The lock file, also when it could not be made.
  const std::filesystem::path& LockPath() const { return m_lockPath; }

  // The lock file that guards a file.
  static std::filesystem::path LockPathOf(const std::filesystem::path& file);

 private:
  void Fail(ELockError e, int err = 0);

  std::filesystem::path m_lockPath;
  int m_fd = -1;
  ELockError m_error = ELockError::kNone;
  int m_errno = 0;
};

// Why a lock was not had, said after the name of the file it guards: "held by another
// program (waited 10 s)", "its lock file /d/.orvanel.lock cannot be made: it is a symbolic
// link"; empty when it was had, refused or given up.
std::string LockFailureReason(const CFolderLock& lock, int waitMs);
// What a writer says once it has waited a while: "waiting for FILE (held by another
// program)".
std::string LockWaitingText(const std::string& file);
