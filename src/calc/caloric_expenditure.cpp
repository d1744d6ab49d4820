/*
 * Works out the calories an activity burns and how many repetitions spend a pound, and moves the
 * dialog's values to and from the profile. Reading clamps each value to its range; writing stores
 * what it is given.
 */
#include "calc/caloric_expenditure.h"

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "calc/stored_range.h"
#include "food/number_text.h"
#include "res/string_ids.h"

int32_t CaloriesExpended(uint16_t weight, uint16_t duration, int16_t factor) {
  // Multiplying first leaves one truncation at the end: 200 lb for 45 minutes at factor 50 is
  // 450000 / 1100 = 409. Within the weight and duration limits the product fits 32 bits for every
  // int16_t factor.
  return static_cast<int32_t>(weight) * duration * factor / 1100;
}

double RepetitionsPerPound(int32_t calories) { return calories <= 0 ? 0 : 3200.0 / calories; }

std::string RepetitionsText(int32_t calories) {
  return FormatString(IDS_REPETITIONS,
                      {calories <= 0 ? "?" : OneDecimalToText(RepetitionsPerPound(calories))});
}

SCaloricExpenditure ReadCaloricExpenditure(const CProfile& profile) {
  SCaloricExpenditure e;
  e.weight =
      ClampStored(ReadProfileInt(kCalExpCurrentWeight, profile), kExpWeightMin, kExpWeightMax);
  e.duration = ClampStored(ReadProfileInt(kCalExpDuration, profile), kDurationMin, kDurationMax);
  e.activity = ClampStored(ReadProfileInt(kCalExpActivity, profile), 0, kLastActivity);
  return e;
}

void WriteCaloricExpenditure(CProfile& profile, const SCaloricExpenditure& e) {
  WriteProfileInt(kCalExpCurrentWeight, e.weight, profile);
  WriteProfileInt(kCalExpDuration, e.duration, profile);
  WriteProfileInt(kCalExpActivity, e.activity, profile);
}

void WriteFavoriteActivity(CProfile& profile, int activity) {
  WriteProfileInt(kCalExpFavoriteActivity, activity, profile);
}
