#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

class CDay;
class CPersonalFoods;

struct SFoundEntry {
  int meal;
  size_t pos;
};

inline constexpr int kFindLowest = 0;
inline constexpr int kFindHighest = 1;

// A planner view's find state: the menu used last and the meal of the last success, so
// that repeating a find steps on through the meals.
struct SFindState {
  int mode = kFindLowest;
  int lastFoundMeal = -1;
};

// After the lowest or highest menu closed: a change of mode restarts at breakfast.
void FindMenuClosed(SFindState& state, int mode);

// The entry whose nutrient k (1-9) is lowest or highest, searching the meals from the
// one after the last found; the first of equal values wins. Nothing for an empty day.
std::optional<SFoundEntry> FindFood(CPersonalFoods& personal, const CDay& day, int nutrient,
                                    SFindState& state);
