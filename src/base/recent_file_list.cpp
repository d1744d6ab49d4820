/*
 * Holds distinct, non-empty paths in memory and copies them to and from numbered profile keys.
 * Add, Remove and ReadList change memory only; the profile changes when WriteList runs.
 */
#include "base/recent_file_list.h"

#include <algorithm>

#include "base/profile.h"
#include "base/profile_keys.h"

namespace {
SProfileText Key(size_t i) { return RecentFileKey(static_cast<int>(i)); }
}  // namespace

void CRecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  std::erase(m_entries, path);
  m_entries.insert(m_entries.begin(), path);
  if (m_entries.size() > kSize) m_entries.resize(kSize);
}

void CRecentFileList::Remove(size_t index) {
  if (index < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<long>(index));
}

void CRecentFileList::ReadList(const CProfile& profile) {
  m_entries.clear();
  for (size_t i = 0; i < kSize; ++i) {
    std::string path = ReadProfileText(Key(i), profile);
    // An empty key is skipped, not taken as the end: File1 and File3 alone load as entries 0 and
    // 1.
    if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end()) {
      m_entries.push_back(path);
    }
  }
}

void CRecentFileList::WriteList(CProfile& profile) const {
  for (size_t i = 0; i < kSize; ++i) {
    if (i < m_entries.size()) {
      WriteProfileText(Key(i), m_entries[i], profile);
    } else if (!ReadProfileText(Key(i), profile).empty()) {
      // Only a key that holds text is blanked, so unused slots add no lines.
      WriteProfileText(Key(i), "", profile);
    }
  }
}
