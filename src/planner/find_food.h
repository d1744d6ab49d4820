#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

class CDay;

struct SFoundEntry {
  int meal;
  size_t pos;
};

// The find state of a planner view: which menu was used last and where the last find
// succeeded, so that repeating a find steps on through the meals.
class CFoodFinder {
 public:
  enum EMode : int16_t { kLowest = 0, kHighest = 1 };

  // After the lowest or highest menu closed: a change of mode restarts at breakfast.
  void MenuClosed(EMode mode);
  EMode Mode() const { return m_mode; }
  int LastFoundMeal() const { return m_lastFoundMeal; }

  // The entry whose nutrient k (1-9) is lowest or highest, searching the meals from the
  // one after the last found; the first of equal values wins. Nothing for an empty day.
  std::optional<SFoundEntry> Find(const CDay& day, int nutrient);

 private:
  EMode m_mode = kLowest;
  int16_t m_lastFoundMeal = -1;
};
