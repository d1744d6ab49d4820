#include "base/profile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "base/atomic_file.h"
#include "base/profile_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kProfileMode = 0600;

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Only a regular file is read: a pipe or a device in the profile's place (/dev/zero)
// would block or never end. Null, with *tooLarge set, for a file over the size limit.
std::FILE* OpenProfile(const fs::path& path, bool* tooLarge = nullptr) {
  if (tooLarge != nullptr) *tooLarge = false;
  const int fd = OpenForReading(path);
  if (fd < 0) return nullptr;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const bool large = regular && static_cast<uint64_t>(st.st_size) > CProfile::kMaxBytes;
  if (tooLarge != nullptr) *tooLarge = large;
  std::FILE* f = regular && !large ? ::fdopen(fd, "rb") : nullptr;
  if (f == nullptr) ::close(fd);
  return f;
}

// Calls fn with each line (without its line end, NUL bytes kept) until it returns false.
template <typename Fn>
void ForEachLine(std::FILE* f, Fn&& fn) {
  std::string line;
  char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
    for (size_t at = 0; at < n;) {
      const char* nl = static_cast<const char*>(std::memchr(buffer + at, '\n', n - at));
      const size_t end = nl != nullptr ? static_cast<size_t>(nl - buffer) : n;
      line.append(buffer + at, end - at);
      at = end + 1;
      if (nl == nullptr) break;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!fn(line)) return;
      line.clear();
    }
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    fn(line);
  }
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::FILE* f = OpenProfile(path);
  if (f == nullptr) return lines;
  ForEachLine(f, [&](const std::string& line) {
    lines.push_back(line);
    return true;
  });
  std::fclose(f);
  return lines;
}

// Section name of a "[name]" line, or false.
bool SectionOf(const std::string& line, std::string* name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

bool KeyOf(const std::string& line, std::string* key, std::string* value) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(line.substr(0, eq));
  if (value) *value = line.substr(eq + 1);
  return !key->empty();
}

// Reads the file only up to the key asked for.
bool LookupInFile(const fs::path& path, const std::string& section, const std::string& key,
                  std::string* value) {
  std::FILE* f = OpenProfile(path);
  if (f == nullptr) return false;
  const std::string s = Lower(section), k = Lower(key);
  bool in = false, found = false;
  ForEachLine(f, [&](const std::string& line) {
    std::string name, lk, v;
    if (SectionOf(line, &name)) {
      in = Lower(name) == s;
    } else if (in && KeyOf(line, &lk, &v) && Lower(lk) == k) {
      *value = v;
      found = true;
    }
    return !found;
  });
  std::fclose(f);
  return found;
}

// Section and key names hold no line break, so one joins them without doubt.
std::string UnsavedKey(const std::string& section, const std::string& key) {
  return Lower(section) + '\n' + Lower(key);
}

// Holds an exclusive lock on a lock file beside the profile for one write.
class ProfileLock {
 public:
  explicit ProfileLock(const fs::path& path) {
    m_fd = ::open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kProfileMode);
    if (m_fd < 0) m_err = errno;
    while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        m_err = errno;
        ::close(m_fd);
        m_fd = -1;
      }
    }
  }
  bool Held() const { return m_fd >= 0; }
  int Error() const { return m_err; }
  ~ProfileLock() {
    if (m_fd >= 0) {
      ::flock(m_fd, LOCK_UN);
      ::close(m_fd);
    }
  }
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  int m_fd = -1;
  int m_err = 0;
};

// A name or value that would change the file's lines (a line break, a key holding "=",
// a section holding "]") cannot be stored as one entry.
bool Storable(const std::string& section, const std::string& key, const std::string& value) {
  auto breaks = [](const std::string& t) { return t.find_first_of("\r\n") != std::string::npos; };
  return !breaks(section) && !breaks(key) && !breaks(value) && !Trim(key).empty() &&
         key.find('=') == std::string::npos && Trim(key).front() != '[' &&
         section.find(']') == std::string::npos;
}

}  // namespace

fs::path CProfile::DefaultPath() { return ProfileFolder() / kProfileFileName; }

CProfile::CProfile(fs::path path) : m_path(std::move(path)) {}

bool CProfile::TooLarge() const {
  bool tooLarge = false;
  if (std::FILE* f = OpenProfile(m_path, &tooLarge)) std::fclose(f);
  return tooLarge;
}

int16_t CProfile::ReadInt(const std::string& section, const std::string& key, int16_t def) const {
  std::string v;
  if (!Lookup(section, key, &v)) return def;
  v = Trim(v);
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && v[i] == '-') {
    negative = true;
    ++i;
  }
  uint32_t n = 0;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
    n = (n * 10 + static_cast<uint32_t>(v[i] - '0')) & 0xFFFFFFu;
  uint16_t bits = static_cast<uint16_t>(negative ? 0u - n : n);
  return static_cast<int16_t>(bits);
}

bool CProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteText(section, key,
                   std::to_string(static_cast<int16_t>(static_cast<uint16_t>(value))));
}

std::string CProfile::ReadText(const std::string& section, const std::string& key,
                               const std::string& def) const {
  std::string v;
  return Lookup(section, key, &v) ? v : def;
}

bool CProfile::Lookup(const std::string& section, const std::string& key,
                      std::string* value) const {
  if (const auto it = m_unsaved.find(UnsavedKey(section, key)); it != m_unsaved.end()) {
    *value = it->second;
    return true;
  }
  return LookupInFile(m_path, section, key, value);
}

bool CProfile::WriteText(const std::string& section, const std::string& key,
                         const std::string& value) {
  if (!Storable(section, key, value)) return false;
  const int err = Write(section, key, value);
  const std::string unsaved = UnsavedKey(section, key);
  if (err == 0) {
    m_unsaved.erase(unsaved);
    return true;
  }
  // Kept for this run, so a dialog that must be answered is not asked again and again.
  m_unsaved[unsaved] = value;
  if (err > 0 && !m_failureReported) {
    m_failureReported = true;
    if (m_onWriteFailure) m_onWriteFailure(*this, err);
  }
  return false;
}

int CProfile::Write(const std::string& section, const std::string& key, const std::string& value) {
  std::error_code ec;
  fs::create_directories(m_path.parent_path(), ec);
  // Read, change and replace under the lock, so that two running copies writing
  // different keys never lose each other's.
  ProfileLock lock(m_path);
  if (!lock.Held()) return lock.Error() != 0 ? lock.Error() : EIO;
  if (TooLarge()) return -1;
  std::vector<std::string> lines = ReadLines(m_path);
  const std::string s = Lower(section), k = Lower(key);
  bool in = false, done = false;
  size_t sectionEnd = std::string::npos;
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    std::string name, lk;
    if (SectionOf(lines[i], &name)) {
      if (in) break;
      in = Lower(name) == s;
      if (in) sectionEnd = i + 1;
    } else if (in) {
      if (KeyOf(lines[i], &lk, nullptr) && Lower(lk) == k) {
        lines[i] = key + "=" + value;
        done = true;
      } else if (!Trim(lines[i]).empty()) {
        sectionEnd = i + 1;
      }
    }
  }
  if (!done) {
    if (sectionEnd == std::string::npos) {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + section + "]");
      lines.push_back(key + "=" + value);
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), key + "=" + value);
    }
  }
  std::ostringstream text;
  for (const std::string& l : lines) text << l << '\n';
  const std::string bytes = text.str();
  // It holds the user's health data: a new profile is the user's alone.
  return WriteFileAtomically(m_path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                             kProfileMode)
      .err;
}
