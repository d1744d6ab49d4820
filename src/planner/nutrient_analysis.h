#pragma once
#include <cstdint>
#include <vector>

#include "day/day.h"
#include "food/nutrients.h"

class CIntakeTargets;
class CPersonalFoods;

// The running analysis of one planner view: the current entry, the six meal totals
// and the day total. After Build() every change adds or subtracts one entry, so an
// edit costs the same whatever the size of the day.
class CNutrientAnalysis {
 public:
  // Personal foods' values come from personal.
  explicit CNutrientAnalysis(CPersonalFoods& personal) : m_personal(&personal) {}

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

  // The values of an entry of grams of food (0: one serving).
  CNutrients Compute(uint16_t food, uint16_t grams) const;

 private:
  CPersonalFoods* m_personal;
};

// Colour class of a day total against the preferred range.
enum class EIntakeClass { kBelow, kWithin, kAbove, kFarAbove };

struct SPercentOfRecommended {
  int32_t pct = 0;
  EIntakeClass intakeClass = EIntakeClass::kBelow;
};

// Nutrient i from 1 to 9 of the day total against the recommended intake and the preferred
// range of targets.
SPercentOfRecommended PercentOfRecommended(const CNutrientAnalysis& a,
                                           const CIntakeTargets& targets, int i);
SPercentOfRecommended PercentOfRecommended(int32_t dayValue, int32_t recommended, int32_t low,
                                           int32_t high);

// Red, green, blue of a class: yellow, green, magenta, red.
uint32_t IntakeClassRgb(EIntakeClass c);

// The view's fat warning: fat percentage at or above the level (the printout's mark
// needs strictly above).
bool ViewShowsFatWarning(const CNutrients& values, uint16_t level);
