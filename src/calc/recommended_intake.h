#pragma once
#include <cstdint>

#include "base/profile_keys.h"
#include "food/nutrients.h"

class CProfile;

// Daily caloric need and recommended intake of age (years), weight (pounds) and activity
// level (1 sedentary to 10 strenuous). Weight (index 0) holds 1.
CNutrients ComputeRecommendedIntake(uint16_t age, uint16_t weight, uint16_t activity);

inline constexpr uint16_t kAgeMin = 20, kAgeMax = 65;
inline constexpr uint16_t kWeightMin = 100, kWeightMax = 300;
inline constexpr uint16_t kActivityMin = 1, kActivityMax = 10;

struct SCaloricNeed {
  uint16_t age = kCaloricNeedAge.def;
  uint16_t weight = kCaloricNeedWeight.def;
  uint16_t activity = kCaloricNeedActivity.def;
};

// The dialog's values: defaults 40, 180, 5, each forced into its range.
SCaloricNeed ReadCaloricNeed(const CProfile& profile);
// "Age", "Weight", "Ideal Weight" (the same weight) and "Activity", in that order.
void WriteCaloricNeed(CProfile& profile, const SCaloricNeed& need);

// The values the recommended intake uses, as stored ("Ideal Weight" for the weight),
// 0 when missing. False while age or ideal weight reads 0: never confirmed.
bool StoredCaloricNeed(const CProfile& profile, SCaloricNeed* need);
