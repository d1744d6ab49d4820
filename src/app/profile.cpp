/*
 * Keeps settings in an INI text file that is read afresh for each call, so changes made by another
 * process are seen at the next read. Reads go through ReadLines and Lookup, and ReadInt then
 * parses the text found. Writes all end in WriteText, which holds a ProfileLock while it reads the
 * lines, changes or adds one, and has WriteAtomically swap in the new file. Section and key names
 * match without regard to ASCII case.
 */
#include "app/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

// A file that can't be opened gives no lines: reads then return their defaults and a write starts
// from an empty profile.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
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
  // Split at the first "=" and left untrimmed: "a = b=c" gives the key "a" and the value " b=c".
  if (value) *value = line.substr(eq + 1);
  return !key->empty();
}

bool Lookup(const std::vector<std::string>& lines, const std::string& section,
            const std::string& key, std::string* value) {
  const std::string s = Lower(section), k = Lower(key);
  bool in = false;
  for (const std::string& line : lines) {
    std::string name, lk, v;
    if (SectionOf(line, &name)) {
      in = Lower(name) == s;
    } else if (in && KeyOf(line, &lk, &v) && Lower(lk) == k) {
      *value = v;
      return true;
    }
  }
  return false;
}

// Holds an exclusive lock on a lock file beside the profile for one write.
class ProfileLock {
 public:
  // The lock sits on a file of its own because each write renames a new file over the profile; a
  // lock on the profile itself would stay with the replaced file.
  explicit ProfileLock(const fs::path& path) {
    m_fd = ::open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
  }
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
};

// The temporary file is made beside the target because rename can replace a file in one step only
// within one file system.
bool WriteAtomically(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string tmp = path.string() + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // Flushed before the rename, so that a crash can't leave the profile's name on data not yet on
  // disk.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

fs::path CProfile::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "orvanel.ini";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".config" / "orvanel.ini";
}

CProfile& CProfile::Instance() {
  static CProfile profile;
  // Follows the environment, so a changed XDG_CONFIG_HOME (each test's own folder)
  // gets its own profile.
  profile.m_path = DefaultPath();
  return profile;
}

CProfile::CProfile(fs::path path) : m_path(std::move(path)) {}

// Keeps the low 16 bits of the number: "70000" gives 4464. Parsing stops at the first non-digit,
// so "12x" gives 12, and a key that is present but not numeric gives 0, not def.
int16_t CProfile::ReadInt(const std::string& section, const std::string& key, int16_t def) const {
  std::string v;
  if (!Lookup(ReadLines(m_path), section, key, &v)) return def;
  v = Trim(v);
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  uint32_t n = 0;
  // The mask keeps n * 10 + 9 within 32 bits and leaves the low 16 bits right however many digits
  // follow.
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = (n * 10 + static_cast<uint32_t>(v[i] - '0')) & 0xFFFFFFu;
  uint16_t bits = static_cast<uint16_t>(negative ? 0u - n : n);
  return static_cast<int16_t>(bits);
}

bool CProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteText(section, key, std::to_string(static_cast<int16_t>(static_cast<uint16_t>(value))));
}

std::string CProfile::ReadText(const std::string& section, const std::string& key,
                               const std::string& def) const {
  std::string v;
  return Lookup(ReadLines(m_path), section, key, &v) ? v : def;
}

bool CProfile::WriteText(const std::string& section, const std::string& key,
                         const std::string& value) {
  // Taken before the read, so that two writers can't start from the same lines and one undo the
  // other's change.
  ProfileLock lock(m_path);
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
        // One past the last non-blank line, so a new key goes before the blank lines that end the
        // section: with "[A]", "x=1", "", "[B]" it is inserted at index 2.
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
  return WriteAtomically(m_path, text.str());
}
