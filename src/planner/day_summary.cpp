/*
 * Condenses a day's nutrients into energy, target and calorie shares, then words them for display.
 * SummarizeDay fills the plain struct that both text functions read.
 */
#include "planner/day_summary.h"

#include "base/string_table.h"
#include "res/string_ids.h"

SDaySummary SummarizeDay(const CNutrients& day, const CNutrients& recommended) {
  SDaySummary s;
  s.eaten = day[kEnergy];
  s.target = recommended[kEnergy];
  s.protein = day.PercentFromProtein();
  s.carbohydrate = day.PercentFromCarbohydrate();
  s.fat = day.PercentFromFat();
  return s;
}

std::string GroupedWhole(int32_t n) {
  const bool negative = n < 0;
  // In 64 bits: the least 32-bit value has no positive counterpart.
  std::string digits = std::to_string(negative ? -static_cast<int64_t>(n) : n);
  // Working from the right keeps the positions still to come valid: "1234567" gets commas at 4 and
  // 1. Stopping above 0 keeps "123" without a leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, 1, ',');
  return negative ? "-" + digits : digits;
}

std::string DayEnergyText(const SDaySummary& s) {
  if (!s.HasTarget()) return FormatString(IDS_DAY_ENERGY_ALONE, {GroupedWhole(s.eaten)});
  // Exactly on target counts as 0 left. With 2000 eaten of 1785, left is -215 and the text shows
  // 215 over.
  const int32_t left = s.Left();
  return FormatString(left >= 0 ? IDS_DAY_ENERGY_LEFT : IDS_DAY_ENERGY_OVER,
                      {GroupedWhole(s.eaten), GroupedWhole(s.target),
                       GroupedWhole(left >= 0 ? left : s.eaten - s.target)});
}

std::string DaySharesText(const SDaySummary& s, bool brief) {
  if (s.eaten <= 0 && s.protein == 0 && s.carbohydrate == 0 && s.fat == 0) return {};
  return FormatString(
      brief ? IDS_DAY_SHARES_BRIEF : IDS_DAY_SHARES,
      {std::to_string(s.protein), std::to_string(s.carbohydrate), std::to_string(s.fat)});
}
