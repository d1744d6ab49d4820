/*
 * Edits a meal's entry list, tolerating positions outside it, and adds up its nutrients.
 */
#include "day/meal.h"

#include "base/string_table.h"
#include "food/food_compute.h"

void CMeal::Insert(size_t pos, const CFood& f) {
  // With 3 entries, position 9 becomes 3, which appends.
  if (pos > m_entries.size()) pos = m_entries.size();
  m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(pos), f);
}

void CMeal::RemoveAt(size_t i) {
  if (i < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
}

CNutrients CMeal::Totals(CPersonalFoods& personal) const {
  CNutrients t;
  for (const CFood& f : m_entries) t.Add(ComputeFoodNutrients(personal, f.Food(), f.Grams()));
  return t;
}

// Title strings are numbered in meal order: meal 2 reads 702.
std::string MealTitle(int meal) { return StringOrEmpty(kMealTitleBase + meal); }
