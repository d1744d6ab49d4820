#include "calc/caloric_expenditure.h"

#include "app/profile.h"
#include "calc/calc_keys.h"
#include "calc/stored_range.h"
#include "food/number_text.h"

int32_t CaloriesExpended(uint16_t weight, uint16_t duration, int16_t factor) {
  return static_cast<int32_t>(weight) * duration * factor / 1100;
}

std::string RepetitionsText(int32_t calories) {
  if (calories <= 0) return "? times.";
  return OneDecimalToText(3200.0 / calories) + " times.";
}

SCaloricExpenditure ReadCaloricExpenditure(const CProfile& profile) {
  SCaloricExpenditure e;
  e.weight = ClampStored(profile.ReadInt(kSectionCalExp, kKeyCurrentWeight, kExpWeightDefault),
                         kExpWeightMin, kExpWeightMax);
  e.duration = ClampStored(profile.ReadInt(kSectionCalExp, kKeyDuration, kDurationDefault),
                           kDurationMin, kDurationMax);
  e.activity = ClampStored(profile.ReadInt(kSectionCalExp, kKeyActivity, 0), 0, kLastActivity);
  return e;
}

void WriteCaloricExpenditure(CProfile& profile, const SCaloricExpenditure& e) {
  profile.WriteInt(kSectionCalExp, kKeyCurrentWeight, e.weight);
  profile.WriteInt(kSectionCalExp, kKeyDuration, e.duration);
  profile.WriteInt(kSectionCalExp, kKeyActivity, e.activity);
}

void WriteFavoriteActivity(CProfile& profile, uint16_t activity) {
  profile.WriteInt(kSectionCalExp, kKeyFavoriteActivity, activity);
}
