#include "planner/find_food.h"

#include "day/day.h"
#include "food/food_compute.h"

void CFoodFinder::MenuClosed(EMode mode) {
  if (mode != m_mode) m_lastFoundMeal = -1;
  m_mode = mode;
}

std::optional<SFoundEntry> CFoodFinder::Find(const CDay& day, int nutrient) {
  const bool highest = m_mode == kHighest;
  int32_t best = highest ? -2147483647 : 2147483647;
  std::optional<SFoundEntry> result;
  for (int i = 0; i < kMealCount; ++i) {
    const int m = (m_lastFoundMeal + 1 + i) % kMealCount;
    const auto& entries = day.Meal(m).Entries();
    for (size_t p = 0; p < entries.size(); ++p) {
      const int32_t v = ComputeFoodNutrients(entries[p].Food(), entries[p].Grams())[nutrient];
      if (highest ? v > best : v < best) {
        best = v;
        result = SFoundEntry{m, p};
      }
    }
  }
  if (result) m_lastFoundMeal = static_cast<int16_t>(result->meal);
  return result;
}
