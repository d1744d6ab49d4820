/*
 * Computes the classic daily need and recommended intake, and keeps the age, weight and activity
 * behind them in the profile. ReadCaloricNeed clamps for the dialog, while StoredCaloricNeed
 * reports what is stored.
 */
#include "calc/recommended_intake.h"

#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/stored_range.h"

CNutrients ComputeRecommendedIntake(uint16_t age, uint16_t weight, uint16_t activity) {
  // Integers throughout, so a whole per-pound product (2800 for 180 lb at level 5)
  // stays whole.
  const int64_t a = age, w = weight, l = activity;
  // At 40 years, 180 lb and level 5 this is 140 x 180 / 9 = 2800, less 400, plus 250: 2650 kcal.
  // Carbohydrate and fat below follow from it, 331 g and 88 g.
  const auto energy = static_cast<int32_t>((8 * l + 100) * w / 9 - 10 * a + 250);
  CNutrients r;
  r[kWeight] = 1;
  r[kEnergy] = energy;
  r[kProtein] = static_cast<int32_t>(w * 3628736 / 10000000);
  r[kCarbohydrate] = energy / 8;
  r[kTotalFat] = energy / 30;
  r[kCholesterol] = 300;
  r[kSodium] = 2400;
  r[kFiber] = 30;
  r[kPotassium] = 2500;
  r[kCalcium] = age < 25 ? 1200 : 800;
  return r;
}

SCaloricNeed ReadCaloricNeed(const CProfile& profile) {
  SCaloricNeed n;
  n.age = ClampStored(ReadProfileInt(kCaloricNeedAge, profile), kAgeMin, kAgeMax);
  n.activity =
      ClampStored(ReadProfileInt(kCaloricNeedActivity, profile), kActivityMin, kActivityMax);
  n.weight = ClampStored(ReadProfileInt(kCaloricNeedWeight, profile), kWeightMin, kWeightMax);
  return n;
}

void WriteCaloricNeed(CProfile& profile, const SCaloricNeed& need) {
  WriteProfileInt(kCaloricNeedAge, need.age, profile);
  WriteProfileInt(kCaloricNeedWeight, need.weight, profile);
  // StoredCaloricNeed takes its weight from this key, so without this line a confirmed need would
  // still look unconfirmed.
  WriteProfileInt(kCaloricNeedIdealWeight, need.weight, profile);
  WriteProfileInt(kCaloricNeedActivity, need.activity, profile);
}

bool StoredCaloricNeed(const CProfile& profile, SCaloricNeed* need) {
  // Not clamped, because a 0 must survive to mark a missing value; need is filled even when the
  // result is false.
  need->age = static_cast<uint16_t>(ReadProfileInt(kIntakeAge, profile));
  need->weight = static_cast<uint16_t>(ReadProfileInt(kCaloricNeedIdealWeight, profile));
  need->activity = static_cast<uint16_t>(ReadProfileInt(kIntakeActivity, profile));
  return need->age != 0 && need->weight != 0;
}
