#pragma once
#include <cstdint>
#include <vector>

#include "day/day.h"
#include "food/nutrients.h"

// The running analysis of one planner view: the current entry, the six meal totals
// and the day total. After Build() every change adds or subtracts one entry, so an
// edit costs the same whatever the size of the day.
class CNutrientAnalysis {
 public:
  CNutrients m_itemValues;
  CNutrients m_mealTotal[kMealCount];
  CNutrients m_dayTotal;

  // Walks the day once; m_itemValues ends as the last entry's values.
  void Build(const CDay& day);
  // One serving of food into meal m; the new entry's grams are the Weight of the result.
  const CNutrients& AddFood(int m, uint16_t food);
  const CNutrients& SelectEntry(const CFood& entry);
  // Sets the entry's grams; m_itemValues must hold the entry as last selected or changed.
  const CNutrients& ChangeGrams(int m, CFood& entry, uint16_t grams);
  void DeleteEntry(int m, const CFood& entry);
  void ClearMeal(int m);
  void PasteEntries(int m, const std::vector<CFood>& entries);
};

// Colour class of a day total against the preferred range.
enum class EIntakeClass { kBelow, kWithin, kAbove, kFarAbove };

struct SPercentOfRecommended {
  int32_t pct = 0;
  EIntakeClass intakeClass = EIntakeClass::kBelow;
};

// Nutrient i from 1 to 9 of the day total against RecommendedIntake, PreferredLow and
// PreferredHigh.
SPercentOfRecommended PercentOfRecommended(const CNutrientAnalysis& a, int i);
SPercentOfRecommended PercentOfRecommended(int32_t dayValue, int32_t recommended, int32_t low,
                                           int32_t high);

// Red, green, blue of a class: yellow, green, magenta, red.
uint32_t IntakeClassRgb(EIntakeClass c);

// The view's fat warning: fat percentage at or above the level (the printout's mark
// needs strictly above).
bool ViewShowsFatWarning(const CNutrients& values, uint16_t level);
