/*
 * Checks the classic intake worked out from age, weight and activity, the clamping and stepping of
 * stored numbers, and how the caloric need values are kept in the profile. The first four tests
 * are plain function calls. The last works on the running session's profile and needs it to start
 * without these keys; it takes that one profile from empty, through values out of range, to a full
 * set, so its steps depend on their order.
 */
#include "calc/recommended_intake.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/stored_range.h"

namespace {

struct IntakeCase {
  uint16_t age, weight, activity;
  int energy, protein, carb, fat, calcium;
};

// Each energy equals weight x (100 + 8 x activity) / 9, cut to a whole number, less 10 x age, plus
// 250. For 24, 150, 3 that is 18600 / 9 = 2066, - 240 + 250 = 2076; carbohydrate is then 2076 / 8
// = 259 and fat 2076 / 30 = 69.
TEST(RecommendedIntake, TableOfCases) {
  const IntakeCase cases[] = {
      {40, 180, 5, 2650, 65, 331, 88, 800},  // per-pound product exactly 2800
      {20, 100, 1, 1250, 36, 156, 41, 1200}, {65, 300, 10, 5600, 108, 700, 186, 800},
      {24, 150, 3, 2076, 54, 259, 69, 1200},  // calcium changes only when age crosses 25
      {25, 150, 3, 2066, 54, 258, 68, 800},  {30, 108, 2, 1342, 39, 167, 44, 800},  // 1392 is whole
  };
  for (const auto& c : cases) {
    const CNutrients r = ComputeRecommendedIntake(c.age, c.weight, c.activity);
    SCOPED_TRACE(::testing::Message() << c.age << "/" << c.weight << "/" << c.activity);
    EXPECT_EQ(r[kEnergy], c.energy);
    EXPECT_EQ(r[kProtein], c.protein);
    EXPECT_EQ(r[kCarbohydrate], c.carb);
    EXPECT_EQ(r[kTotalFat], c.fat);
    EXPECT_EQ(r[kCalcium], c.calcium);
    EXPECT_EQ(r[kWeight], 1);
    EXPECT_EQ(r[kCholesterol], 300);
    EXPECT_EQ(r[kSodium], 2400);
    EXPECT_EQ(r[kFiber], 30);
    EXPECT_EQ(r[kPotassium], 2500);
  }
}

TEST(RecommendedIntake, ProteinDependsOnWeightOnly) {
  for (uint16_t w = 100; w <= 300; ++w) {
    const CNutrients a = ComputeRecommendedIntake(20, w, 1);
    const CNutrients b = ComputeRecommendedIntake(65, w, 10);
    ASSERT_EQ(a[kProtein], b[kProtein]) << w;
    // The expected value is a whole-number division, so the fraction is dropped: 180 lb gives 65,
    // not 65.3.
    ASSERT_EQ(a[kProtein], static_cast<int>(static_cast<int64_t>(w) * 3628736 / 10000000)) << w;
  }
}

TEST(StoredRange, ClampIsUnsigned) {
  EXPECT_EQ(ClampStored(70, 20, 65), 65);
  EXPECT_EQ(ClampStored(0, 1, 10), 1);
  EXPECT_EQ(ClampStored(-1, 100, 300), 300);  // negative counts as too large
  EXPECT_EQ(ClampStored(150, 100, 300), 150);
}

// The result tells whether the value changed; a step against the bound returns false and leaves it
// alone.
TEST(StoredRange, SpinStopsAtBounds) {
  uint16_t v = 10;
  EXPECT_FALSE(SpinStep(&v, true, 1, 10));
  EXPECT_EQ(v, 10);
  EXPECT_TRUE(SpinStep(&v, false, 1, 10));
  EXPECT_EQ(v, 9);
  v = 1;
  EXPECT_FALSE(SpinStep(&v, false, 1, 10));
  EXPECT_EQ(v, 1);
  v = 40;  // beyond a bound that moved below it: set to the bound
  EXPECT_TRUE(SpinStep(&v, true, 1, 30));
  EXPECT_EQ(v, 30);
}

TEST(CaloricNeedProfile, DialogReadsClampAndWritesAllFourKeys) {
  CProfile& p = RunningSession().Profile();
  SCaloricNeed fresh = ReadCaloricNeed(p);
  EXPECT_EQ(fresh.age, 40);
  EXPECT_EQ(fresh.weight, 180);
  EXPECT_EQ(fresh.activity, 5);
  SCaloricNeed stored;
  EXPECT_FALSE(StoredCaloricNeed(p, &stored));

  WriteProfileInt(kCaloricNeedAge, 70, p);
  WriteProfileInt(kCaloricNeedActivity, 0, p);
  WriteProfileInt(kCaloricNeedWeight, -5, p);
  const SCaloricNeed clamped = ReadCaloricNeed(p);
  EXPECT_EQ(clamped.age, 65);
  EXPECT_EQ(clamped.activity, 1);
  EXPECT_EQ(clamped.weight, 300);
  // Only the dialog clamps; the stored values are used as they are.
  EXPECT_FALSE(StoredCaloricNeed(p, &stored));  // "Ideal Weight" still missing
  EXPECT_EQ(stored.age, 70);

  // The one weight reaches two keys: the dialog's own and "Ideal Weight", whose absence made the
  // call above return false.
  WriteCaloricNeed(p, {33, 222, 7});
  ASSERT_TRUE(StoredCaloricNeed(p, &stored));
  EXPECT_EQ(stored.age, 33);
  EXPECT_EQ(stored.weight, 222);
  EXPECT_EQ(stored.activity, 7);
  EXPECT_EQ(ReadProfileInt(kCaloricNeedWeight, 0, p), 222);
}

}  // namespace
