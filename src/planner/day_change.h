#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "day/day.h"
#include "food/nutrients.h"
#include "planner/nutrient_analysis.h"

// One change to a day's meals with its reverse. Every edit of the planner goes through
// here, so that undo replays exactly what the edit did. Totals move by adding and
// subtracting the values the change computed the first time it was applied, so
// reverting and applying again lands on the very same totals.
class CDayChange {
 public:
  enum class EKind { kInsert, kRemove, kSetGrams, kClearMeal };

  // Entries inserted in order before position pos (clamped to the meal's end).
  static CDayChange Insert(int meal, size_t pos, std::vector<CFood> entries);
  // One serving of food f inserted at pos: what adding a food from the food list does.
  static CDayChange AddFood(CPersonalFoods& personal, int meal, size_t pos, uint16_t food);
  // The entry at pos removed.
  static CDayChange Remove(int meal, size_t pos);
  // The grams of the entry at pos set.
  static CDayChange SetGrams(int meal, size_t pos, uint16_t grams);
  // Every entry of the meal removed; the day total loses the meal total.
  static CDayChange ClearMeal(int meal);

  // False when the change does not fit the day (no such entry); nothing is changed then.
  bool Apply(CDay& day, CNutrientAnalysis& totals);
  void Revert(CDay& day, CNutrientAnalysis& totals);

  EKind Kind() const { return m_kind; }
  int Meal() const { return m_meal; }
  size_t Position() const { return m_pos; }
  // The entry the change concerned when it still exists after applying (applied true)
  // or after reverting.
  std::optional<size_t> ConcernedEntry(bool applied) const;

 private:
  CDayChange(EKind kind, int meal, size_t pos) : m_kind(kind), m_meal(meal), m_pos(pos) {}
  // Values of the entries, computed once.
  static CNutrients SumOf(const CNutrientAnalysis& totals, const std::vector<CFood>& entries);

  EKind m_kind;
  int m_meal;
  size_t m_pos;
  std::vector<CFood> m_entries;  // inserted, removed or cleared entries
  uint16_t m_oldGrams = 0;
  uint16_t m_newGrams = 0;
  bool m_computed = false;
  CNutrients m_values;     // of the entries (the meal total for a clear)
  CNutrients m_oldValues;  // grams changes: before and after
  CNutrients m_newValues;
};
