#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// The program's settings file of [sections] and key=value lines. Names match without
// regard to case; nothing is cached, every read asks the file and every write replaces
// it atomically under a lock.
class CProfile {
 public:
  // $XDG_CONFIG_HOME/orvanel.ini, default ~/.config/orvanel.ini.
  static std::filesystem::path DefaultPath();
  // The running session's profile (see base/session_parts.h).
  static CProfile& Instance();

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

 private:
  std::filesystem::path m_path;
};
