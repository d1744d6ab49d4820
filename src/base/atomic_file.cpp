#include "base/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct SFd {
  int fd = -1;
  ~SFd() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

// Writes all bytes; false with errno set on failure.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Temporaries are "." + name + ".PID.SERIAL.STAMP.tmp" beside the file they replace.
std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

// The process of a temporary's name when it follows the pattern, else 0.
pid_t TemporaryOwner(const std::string& name, const std::string& prefix) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= prefix.size() + kSuffix.size() ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return 0;
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
  int dots = 0;
  for (char c : middle) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return 0;
  }
  if (dots != 2 || middle.front() == '.') return 0;
  return static_cast<pid_t>(std::stol(middle.substr(0, middle.find('.'))));
}

// A save killed part-way leaves its temporary behind; the next good save of the same file
// removes those whose process is gone (a live one may be writing its own right now).
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t owner = TemporaryOwner(it->path().filename().string(), prefix);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

// The mode a new file gets from its creation mode: the process's umask taken off.
mode_t LessUmask(mode_t mode) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mode & ~mask;
}

// Creates a new hidden file beside target under a name no one else uses, readable by its
// owner alone until it takes the file's place.
int CreateTemporary(const fs::path& target, fs::path* made) {
  static std::atomic<unsigned> serial{0};
  const auto stamp =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path p = target.parent_path() /
                 (TemporaryPrefix(target) + std::to_string(::getpid()) + "." +
                  std::to_string(serial++) + "." + std::to_string((stamp >> 4) % 100000) + ".tmp");
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      *made = p;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

SAtomicWriteResult Failed(int err, bool creating) { return {err, creating}; }

}  // namespace

SAtomicWriteResult WriteFileAtomically(const fs::path& path, const uint8_t* data, size_t size,
                                       mode_t newFileMode) {
  return WriteFileAtomically(
      path, [&](int fd) { return WriteAll(fd, data, size) ? 0 : errno; }, newFileMode);
}

SAtomicWriteResult WriteFileAtomically(const fs::path& path, const FileWriter& write,
                                       mode_t newFileMode) {
  if (path.filename().empty()) return Failed(EISDIR, true);

  fs::path target = path;
  mode_t mode = 0;
  bool replacing = false;
  {
    SFd probe;
    probe.fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe.fd < 0 && errno != ENOENT) return Failed(errno, true);
    if (probe.fd >= 0) {
      struct stat st {};
      if (::fstat(probe.fd, &st) != 0) return Failed(errno, true);
      if (!S_ISREG(st.st_mode)) {
        const int flags = ::fcntl(probe.fd, F_GETFL);
        if (flags >= 0) ::fcntl(probe.fd, F_SETFL, flags & ~O_NONBLOCK);
        if (const int err = write(probe.fd)) return Failed(err, false);
        return {};
      }
      replacing = true;
      mode = st.st_mode & 07777;
      std::error_code ec;
      fs::path real = fs::canonical(path, ec);
      if (!ec) target = real;
    }
  }

  fs::path tmp;
  SFd out;
  out.fd = CreateTemporary(target, &tmp);
  if (out.fd < 0) return Failed(errno, true);
  auto fail = [&](int err) {
    if (out.fd >= 0) ::close(out.Release());
    ::unlink(tmp.c_str());
    return Failed(err, false);
  };
  if (::fchmod(out.fd, replacing ? mode : LessUmask(newFileMode)) != 0) return fail(errno);
  if (const int err = write(out.fd)) return fail(err);
  if (::fsync(out.fd) != 0) return fail(errno);
  if (::close(out.Release()) != 0) return fail(errno);
  if (::rename(tmp.c_str(), target.c_str()) != 0) return fail(errno);
  // The new name is only durable once the folder is flushed too.
  SFd dir;
  const fs::path folder = target.parent_path();
  dir.fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  RemoveStaleTemporaries(target);
  return {};
}

int OpenForReading(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}
