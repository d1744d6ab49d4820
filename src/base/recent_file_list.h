#pragma once
#include <string>
#include <vector>

class CProfile;

// The recently-used day files, most recent first, kept in the profile's
// "Recent File List" section as File1 to File4.
class CRecentFileList {
 public:
  static constexpr size_t kSize = 4;  // kRecentFileCount of the profile keys

  // Puts the path first; an entry for the same path moves up instead of repeating.
  void Add(const std::string& path);
  void Remove(size_t index);
  const std::vector<std::string>& Entries() const { return m_entries; }

  void ReadList(const CProfile& profile);
  // File1 up to the last entry; keys of entries since removed are blanked so they
  // do not come back at the next start.
  void WriteList(CProfile& profile) const;

 private:
  std::vector<std::string> m_entries;
};
