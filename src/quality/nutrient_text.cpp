/*
 * Turns amounts, nutrient ids, units and groups into display text; each name is looked up at a
 * base string id plus the value's index, so the strings must stand in the same order.
 */
#include "quality/nutrient_text.h"

#include <cmath>
#include <cstdio>

#include "base/string_table.h"
#include "res/string_ids.h"

std::string NutrientAmountText(double v) {
  const double a = std::abs(v);
  // The decimals are chosen before rounding: 99.96 gets one, prints as 100.0 and is trimmed to
  // 100.
  const int decimals = a >= 100 ? 0 : a >= 10 ? 1 : 2;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // Trimming needs a decimal point, or 100 would end up as 1.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string NutrientName(CNutrientId id) {
  return StringOrEmpty(kNutrientIdNameBase + static_cast<int>(id.Index()));
}

std::string NutrientUnitText(ENutrientUnit unit) {
  return StringOrEmpty(kNutrientUnitTextBase + static_cast<int>(unit));
}

std::string NutrientGroupName(ENutrientGroup group) {
  return StringOrEmpty(kNutrientGroupNameBase + static_cast<int>(group));
}

std::string KnownForText(uint32_t unknownFoods, uint32_t foods) {
  if (unknownFoods == 0) return {};
  return FormatString(IDS_NUTRIENTS_WITHOUT_VALUE,
                      {std::to_string(unknownFoods), std::to_string(foods)});
}
