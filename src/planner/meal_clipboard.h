#pragma once
#include <vector>

#include "day/food_entry.h"

// The meal clipboard of the run: copies of a meal's entries. The session owns it.
class CMealClipboard {
 public:
  const std::vector<CFood>& Entries() const { return m_entries; }
  bool Empty() const { return m_entries.empty(); }
  void Copy(const std::vector<CFood>& entries) { m_entries = entries; }
  void Clear() { m_entries.clear(); }

 private:
  std::vector<CFood> m_entries;
};
