#pragma once
#include <cstdint>
#include <string>

#include "base/profile_keys.h"

class CProfile;

inline constexpr uint16_t kExpWeightMin = 100, kExpWeightMax = 300;
inline constexpr uint16_t kDurationMin = 10, kDurationMax = 180;
inline constexpr uint16_t kLastActivity = 129;

struct SCaloricExpenditure {
  uint16_t weight = kCalExpCurrentWeight.def;
  uint16_t duration = kCalExpDuration.def;
  uint16_t activity = 0;
};

// weight x duration x factor / 1100, truncated.
int32_t CaloriesExpended(uint16_t weight, uint16_t duration, int16_t factor);
// How often the activity is repeated to spend one pound of body weight (3200 kcal);
// 0 for calories of at most 0 (no activity chosen).
double RepetitionsPerPound(int32_t calories);
// The same as the dialog shows it: "5.8 times."; "? times." when there is none.
std::string RepetitionsText(int32_t calories);

// "CalExp": weight 100-300 (200), duration 10-180 (45), activity up to 129 (0).
SCaloricExpenditure ReadCaloricExpenditure(const CProfile& profile);
void WriteCaloricExpenditure(CProfile& profile, const SCaloricExpenditure& e);
// -1 when no activity is selected.
void WriteFavoriteActivity(CProfile& profile, int activity);
