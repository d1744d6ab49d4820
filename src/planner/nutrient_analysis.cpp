/*
 * Keeps the nutrient totals of a day in step with its edits, and rates a day total against the
 * intake targets. Build sets the totals from the whole day; after that each edit adds or subtracts
 * just the values concerned, applying the same change to the meal and to the day so that the day
 * stays the sum of its meals. m_itemValues carries the current entry from one call to the next,
 * and ChangeGrams relies on it.
 */
#include "planner/nutrient_analysis.h"

#include "calc/intake_targets.h"
#include "food/food_compute.h"

CNutrients CNutrientAnalysis::Compute(uint16_t food, uint16_t grams) const {
  return ComputeFoodNutrients(*m_personal, food, grams);
}

void CNutrientAnalysis::Build(const CDay& day) {
  m_itemValues.Clear();
  m_dayTotal.Clear();
  for (int m = 0; m < kMealCount; ++m) {
    m_mealTotal[m].Clear();
    for (const CFood& e : day.Meal(m).Entries()) {
      m_itemValues = Compute(e.Food(), e.Grams());
      m_mealTotal[m] += m_itemValues;
      m_dayTotal += m_itemValues;
    }
  }
}

const CNutrients& CNutrientAnalysis::AddFood(int m, uint16_t food) {
  // 0 grams asks for one serving.
  m_itemValues = Compute(food, 0);
  m_mealTotal[m] += m_itemValues;
  m_dayTotal += m_itemValues;
  return m_itemValues;
}

const CNutrients& CNutrientAnalysis::SelectEntry(const CFood& entry) {
  m_itemValues = Compute(entry.Food(), entry.Grams());
  return m_itemValues;
}

// Takes the old values out as m_itemValues has them, without computing them again. With 100 kcal
// selected in a meal of 500, a change to 200 kcal gives 500 - 100 + 200 = 600. Were another
// entry's values held, both totals would drift.
const CNutrients& CNutrientAnalysis::ChangeGrams(int m, CFood& entry, uint16_t grams) {
  m_mealTotal[m] -= m_itemValues;
  m_dayTotal -= m_itemValues;
  entry.SetGrams(grams);
  m_itemValues = Compute(entry.Food(), entry.Grams());
  m_mealTotal[m] += m_itemValues;
  m_dayTotal += m_itemValues;
  return m_itemValues;
}

void CNutrientAnalysis::DeleteEntry(int m, const CFood& entry) {
  // Computed afresh, so the entry needn't be the selected one. m_itemValues then holds the deleted
  // entry: call SelectEntry before the next ChangeGrams.
  m_itemValues = Compute(entry.Food(), entry.Grams());
  m_mealTotal[m] -= m_itemValues;
  m_dayTotal -= m_itemValues;
}

void CNutrientAnalysis::ClearMeal(int m) {
  // Must come before the meal total is cleared, or the day would keep the meal's share.
  m_dayTotal -= m_mealTotal[m];
  m_mealTotal[m].Clear();
}

void CNutrientAnalysis::PasteEntries(int m, const std::vector<CFood>& entries) {
  CNutrients sum;
  for (const CFood& e : entries) sum += Compute(e.Food(), e.Grams());
  m_dayTotal += sum;
  m_mealTotal[m] += sum;
}

SPercentOfRecommended PercentOfRecommended(int32_t d, int32_t recommended, int32_t low,
                                           int32_t high) {
  SPercentOfRecommended p;
  if (recommended != 0) {
    // The product wraps as the 32-bit arithmetic it stands for, without overflow.
    const auto scaled = static_cast<int32_t>(static_cast<uint32_t>(d) * 100u);
    // Division truncates: 50 of 60 gives 5000 / 60 = 83. A divisor of -1 is negated by hand
    // because the lowest 32-bit value divided by -1 overflows.
    p.pct = recommended == -1 ? static_cast<int32_t>(0u - static_cast<uint32_t>(scaled))
                              : scaled / recommended;
  }
  // Far above starts half the range's width past its top: for 50 to 100 that is 125, so 100 to 124
  // is above. 64 bits keep the sum from overflowing.
  const int64_t farAbove = static_cast<int64_t>(high) + (static_cast<int64_t>(high) - low) / 2;
  if (d < low) {
    p.intakeClass = EIntakeClass::kBelow;
  } else if (d < high) {
    p.intakeClass = EIntakeClass::kWithin;
  } else if (d < farAbove) {
    p.intakeClass = EIntakeClass::kAbove;
  } else {
    p.intakeClass = EIntakeClass::kFarAbove;
  }
  return p;
}

SPercentOfRecommended PercentOfRecommended(const CNutrientAnalysis& a,
                                           const CIntakeTargets& targets, int i) {
  return PercentOfRecommended(a.m_dayTotal[i], targets.Recommended()[i], targets.PreferredLow()[i],
                              targets.PreferredHigh()[i]);
}

uint32_t IntakeClassRgb(EIntakeClass c) {
  switch (c) {
    case EIntakeClass::kBelow:
      return 0xFFFF00;
    case EIntakeClass::kWithin:
      return 0x00FF00;
    case EIntakeClass::kAbove:
      return 0xFF00FF;
    case EIntakeClass::kFarAbove:
      return 0xFF0000;
  }
  return 0;
}

bool ViewShowsFatWarning(const CNutrients& values, uint16_t level) {
  return values.PercentFromFat() >= level;
}
