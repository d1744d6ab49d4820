#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

// The program's settings file of [sections] and key=value lines. Names match without
// regard to case; nothing is cached, every read asks the file and every write replaces
// it atomically under a lock. A value that cannot be written (a read-only folder, a full
// disk, a file where the folder should be, a profile too large to be settings) is kept
// for the rest of the run instead, so what the user just entered still holds.
class CProfile {
 public:
  // orvanel.ini in the profile's folder (base/profile_folder.h), ~/.config/orvanel/.
  static std::filesystem::path DefaultPath();

  explicit CProfile(std::filesystem::path path = DefaultPath());

  const std::filesystem::path& Path() const { return m_path; }

  // A profile larger than this is damage, not settings: it reads as empty and is never
  // written over (so nothing of it is lost), and the program says so once.
  static constexpr uint64_t kMaxBytes = 4 << 20;
  bool TooLarge() const;

  int16_t ReadInt(const std::string& section, const std::string& key, int16_t def) const;
  bool WriteInt(const std::string& section, const std::string& key, int value);
  std::string ReadText(const std::string& section, const std::string& key,
                       const std::string& def) const;
  bool WriteText(const std::string& section, const std::string& key, const std::string& value);

  // Called once in the profile's life, with errno, when the first value cannot be
  // written to the file; the program says so (a profile too large is said at start).
  using WriteFailureHandler = std::function<void(const CProfile&, int err)>;
  WriteFailureHandler& OnWriteFailure() { return m_onWriteFailure; }

 private:
  bool Lookup(const std::string& section, const std::string& key, std::string* value) const;
  // errno of the failing step, -1 for a profile too large; 0 when written.
  int Write(const std::string& section, const std::string& key, const std::string& value);

  std::filesystem::path m_path;
  // Values of this run that the file could not take, by "section\nkey" in lower case.
  std::map<std::string, std::string> m_unsaved;
  WriteFailureHandler m_onWriteFailure;
  bool m_failureReported = false;
};
