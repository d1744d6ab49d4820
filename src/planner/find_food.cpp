/*
 * Finds the entry with the highest or lowest amount of a nutrient in a day. The caller's state
 * holds the mode and the last found meal, so repeated searches can step through ties.
 */
#include "planner/find_food.h"

#include "day/day.h"
#include "planner/personal_snapshot.h"

void FindMenuClosed(SFindState& state, int mode) {
  // A new mode starts over at the first meal.
  if (mode != state.mode) state.lastFoundMeal = -1;
  state.mode = mode;
}

std::optional<SFoundEntry> FindFood(CPersonalFoods& foods, const CDay& day, int nutrient,
                                    SFindState& state) {
  const bool highest = state.mode == kFindHighest;
  int32_t best = highest ? -2147483647 : 2147483647;
  std::optional<SFoundEntry> result;
  CPersonalSnapshot personal(foods);
  for (int m = 0; m < kMealCount; ++m) {
    for (const CFood& e : day.Meal(m).Entries()) personal.Need(e.Food());
  }
  for (int i = 0; i < kMealCount; ++i) {
    // Starts after the last found meal and wraps round to it.
    const int m = (state.lastFoundMeal + 1 + i) % kMealCount;
    const auto& entries = day.Meal(m).Entries();
    for (size_t p = 0; p < entries.size(); ++p) {
      const int32_t v = personal.Compute(entries[p].Food(), entries[p].Grams())[nutrient];
      // The strict comparison keeps the first of equal values.
      if (highest ? v > best : v < best) {
        best = v;
        result = SFoundEntry{m, p};
      }
    }
  }
  if (result) state.lastFoundMeal = result->meal;
  return result;
}
