/*
 * Gives the normal weight range for a height in two ways: by a linear rule in integer arithmetic,
 * with age and sex, or from the BMI limits. Both fill an SWeightRange, which WeightRangeText turns
 * into text.
 */
#include "calc/desirable_weight.h"

#include <cmath>

#include "base/string_table.h"
#include "food/number_text.h"
#include "res/string_ids.h"

// The factors are kept as exact integer fractions, so that a product that is exactly
// whole (180 x 0.95 = 171) is not lost to binary rounding.
SWeightRange DesirableWeightRange(uint16_t heightInches, bool youngAgeGroup, bool female) {
  // Heights under the minimum count as the minimum instead of going negative.
  const int over = heightInches > kDesirableHeightMin ? heightInches - kDesirableHeightMin : 0;
  // Each division truncates, so the order of steps matters. A man over 34 at 68 inches: 96 + 45 =
  // 141, upper 180, low 148, or 67 to 81 kg.
  const int base = youngAgeGroup ? 86 + 3722 * over / 1000 : 96 + 4111 * over / 1000;
  const int upper = youngAgeGroup ? base * 131 / 100 : base * 128 / 100;
  SWeightRange r;
  r.lowPounds = female ? base : base * 105 / 100;
  r.highPounds = female ? upper * 95 / 100 : upper;
  r.lowKilograms = r.lowPounds * 453592 / 1000000;
  r.highKilograms = r.highPounds * 453592 / 1000000;
  return r;
}

std::string DesirableHeightText(uint16_t heightInches) {
  return FormatString(IDS_HEIGHT_INCHES_OR_CM,
                      {InchesToText(heightInches), std::to_string(heightInches * 254 / 100)});
}

std::string WeightRangeText(const SWeightRange& r) {
  return FormatString(IDS_WEIGHT_RANGE_POUNDS_OR_KG,
                      {std::to_string(r.lowPounds), std::to_string(r.highPounds),
                       std::to_string(r.lowKilograms), std::to_string(r.highKilograms)});
}

SWeightRange DesirableWeightRangeFromBmi(uint16_t heightInches) {
  const double metres = heightInches * 0.0254;
  const double lowKg = kNormalBmiLow * metres * metres, highKg = kNormalBmiHigh * metres * metres;
  constexpr double kKgPerPound = 0.45359237;
  SWeightRange r;
  r.lowKilograms = static_cast<int>(std::ceil(lowKg));
  r.highKilograms = static_cast<int>(std::floor(highKg));
  // Taken from the unrounded kilograms, not from the bounds above: 68 inches give 55.19 kg, so 56
  // kg but 122 pounds.
  r.lowPounds = static_cast<int>(std::ceil(lowKg / kKgPerPound));
  r.highPounds = static_cast<int>(std::floor(highKg / kKgPerPound));
  return r;
}
