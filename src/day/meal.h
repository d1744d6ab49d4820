#pragma once
// CMeal: one meal of a day, the ordered list of food entries it owns.
#include <cstddef>
#include <string>
#include <vector>

#include "day/food_entry.h"
#include "food/nutrients.h"

class CPersonalFoods;

// Also part of the file format: a day file has one 2-byte count per meal, the 12 in
// kMaxDayFileBytes.
inline constexpr int kMealCount = 6;
inline constexpr int kMealTitleBase = 700;

// One meal: an ordered list of entries that it owns.
class CMeal {
 public:
  size_t Count() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  // The index is not checked, unlike in RemoveAt; it must be below Count().
  const CFood& At(size_t i) const { return m_entries[i]; }
  CFood& At(size_t i) { return m_entries[i]; }
  void Append(const CFood& f) { m_entries.push_back(f); }
  void Insert(size_t pos, const CFood& f);
  void RemoveAt(size_t i);
  void RemoveAll() { m_entries.clear(); }
  const std::vector<CFood>& Entries() const { return m_entries; }
  std::vector<CFood>& Entries() { return m_entries; }

  // Sum of ComputeFoodNutrients of every entry.
  CNutrients Totals(CPersonalFoods& personal) const;

  // Order counts: the same entries in another order are not equal.
  bool operator==(const CMeal&) const = default;

 private:
  std::vector<CFood> m_entries;
};

std::string MealTitle(int meal);
