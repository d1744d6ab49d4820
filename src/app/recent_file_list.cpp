/*
 * Keeps recent paths newest first, without repeats and at most kSize of them, and stores them in
 * the profile under numbered keys counting from File1.
 */
#include "app/recent_file_list.h"

#include <algorithm>

#include "app/profile.h"

namespace {
const char* const kSection = "Recent File List";
std::string Key(size_t i) { return "File" + std::to_string(i + 1); }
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
    std::string path = profile.ReadText(kSection, Key(i), "");
    // Gaps and repeats close up: with only File1 and File3 set, they become entries 0 and 1.
    if (!path.empty() && std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end()) {
      m_entries.push_back(path);
    }
  }
}

// Slots past the end are blanked, or removed paths would return at the next ReadList. Those
// already empty are left alone, as each WriteText rewrites the whole profile.
void CRecentFileList::WriteList(CProfile& profile) const {
  for (size_t i = 0; i < kSize; ++i) {
    if (i < m_entries.size()) {
      profile.WriteText(kSection, Key(i), m_entries[i]);
    } else if (!profile.ReadText(kSection, Key(i), "").empty()) {
      profile.WriteText(kSection, Key(i), "");
    }
  }
}
