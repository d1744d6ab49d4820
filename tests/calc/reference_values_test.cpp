/*
 * Pins the figures of the current reference values beside the classic ones: energy at rest,
 * activity factor, daily rows, body mass index classes and a weight projection that slows with
 * time. Pure functions are compared with numbers worked out by hand. The two tests that use the
 * running session's profile write the choice of values there and expect it to start unset. The
 * plan projections build a plan, add a day to it and then ask for a weight after a number of days.
 */
#include "calc/reference_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/body_mass_index.h"
#include "calc/weight_plan.h"

namespace {

TEST(ReferenceValues, ClassicUnlessCurrentIsStored) {
  CProfile& p = RunningSession().Profile();
  EXPECT_EQ(ReadReferenceValues(p), EReferenceValues::kClassic);
  WriteReferenceValues(p, EReferenceValues::kCurrent);
  EXPECT_EQ(ReadReferenceValues(p), EReferenceValues::kCurrent);
  // A number that stands for no known choice reads as classic, just as a missing key does.
  WriteProfileInt(kReferenceValues, 7, p);
  EXPECT_EQ(ReadReferenceValues(p), EReferenceValues::kClassic);
}

// The paper's equations on round metric cases: 10 kg + 6.25 cm - 5 y + 5 (men), - 161.
TEST(ReferenceValues, MifflinStJeor) {
  const struct {
    double kg, cm, years;
    ESex sex;
    double kcal;
  } cases[] = {
      {80, 180, 30, ESex::kMale, 1780},    {60, 165, 40, ESex::kFemale, 1270.25},
      {100, 190, 50, ESex::kMale, 1942.5}, {50, 150, 20, ESex::kFemale, 1176.5},
      {70, 175, 65, ESex::kMale, 1473.75},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(MifflinStJeor(c.kg, c.cm, c.years, c.sex), c.kcal) << c.kg;
}

// Ten levels span nine equal steps of 0.7 / 9, so level 5 is 1.2 + 4 x 0.7 / 9 = 1.5111.
TEST(ReferenceValues, ActivityFactorRunsFromSedentaryToExtraActive) {
  EXPECT_DOUBLE_EQ(ActivityFactor(1), 1.2);
  EXPECT_DOUBLE_EQ(ActivityFactor(10), 1.9);
  EXPECT_NEAR(ActivityFactor(5), 1.5111, 1e-4);
  for (uint16_t l = 2; l <= 10; ++l)
    EXPECT_NEAR(ActivityFactor(l) - ActivityFactor(l - 1), 0.7 / 9, 1e-12) << l;
}

// Published DRI rows: fiber AI, calcium RDA, potassium AI (2019), by age and sex.
TEST(ReferenceValues, DriRows) {
  // The rows sit on both sides of the age limits: fiber drops at 51 for both sexes, while calcium
  // rises at 51 for women but at 71 for men.
  const struct {
    uint16_t age;
    ESex sex;
    int fiber, calcium, potassium;
  } rows[] = {
      {20, ESex::kMale, 38, 1000, 3400},    {20, ESex::kFemale, 25, 1000, 2600},
      {30, ESex::kFemale, 25, 1000, 2600},  {31, ESex::kMale, 38, 1000, 3400},
      {50, ESex::kFemale, 25, 1000, 2600},  {51, ESex::kMale, 30, 1000, 3400},
      {51, ESex::kFemale, 21, 1200, 2600},  {65, ESex::kFemale, 21, 1200, 2600},
      {65, ESex::kMale, 30, 1000, 3400},    {70, ESex::kMale, 30, 1000, 3400},
      {71, ESex::kMale, 30, 1200, 3400},    {75, ESex::kMale, 30, 1200, 3400},
      {100, ESex::kFemale, 21, 1200, 2600}, {19, ESex::kFemale, 25, 1000, 2600},
  };
  for (const auto& r : rows) {
    // Weight and height keep their defaults, as the values checked here depend on age and sex at
    // most.
    SBodyData b;
    b.age = r.age;
    b.sex = r.sex;
    const CNutrients v = ComputeCurrentIntake(b).values;
    SCOPED_TRACE(::testing::Message() << r.age << (r.sex == ESex::kFemale ? " female" : " male"));
    EXPECT_EQ(v[kFiber], r.fiber);
    EXPECT_EQ(v[kCalcium], r.calcium);
    EXPECT_EQ(v[kPotassium], r.potassium);
    EXPECT_EQ(v[kSodium], 2300);
    EXPECT_EQ(v[kCholesterol], 0);  // no number: as low as possible
  }
}

TEST(ReferenceValues, CurrentIntakeOfOnePerson) {
  // 40 years, 65 in, 150 lb, level 5: 68.04 kg, 165.1 cm.
  SBodyData b;
  b.age = 40;
  b.weight = 150;
  b.height = 65;
  b.activity = 5;
  b.sex = ESex::kFemale;
  const SCurrentIntake w = ComputeCurrentIntake(b);
  EXPECT_NEAR(w.restingEnergy, 680.389 + 1031.875 - 200 - 161, 1e-3);
  // Cut, not rounded: the product is 2041.9.
  EXPECT_EQ(w.values[kEnergy], 2041);  // 1351.26 x 1.5111
  EXPECT_EQ(w.values[kProtein], 54);   // 0.8 g/kg
  // A percentage of the energy turned into grams, at 4 kcal a gram here and 9 for the fat below:
  // 2041 x 45 / 400 is 229 in whole numbers.
  EXPECT_EQ(w.carbohydrateLow, 2041 * 45 / 400);
  EXPECT_EQ(w.carbohydrateHigh, 2041 * 65 / 400);
  EXPECT_EQ(w.fatLow, 2041 * 20 / 900);
  EXPECT_EQ(w.fatHigh, 2041 * 35 / 900);
  // The single carbohydrate figure is the low end of its range, the single fat figure the high
  // end.
  EXPECT_EQ(w.values[kCarbohydrate], w.carbohydrateLow);
  EXPECT_EQ(w.values[kTotalFat], w.fatHigh);
  // What the dialog shows of it: the whole kcal at rest, the factor to three decimals.
  EXPECT_EQ(NeedBasisText(w), "= 1351 kcal at rest (Mifflin-St Jeor) x 1.511");
  EXPECT_EQ(IntakeRangeText(w.fatLow, w.fatHigh), "45 - 79");
  EXPECT_EQ(ActivityFactorText(ActivityFactor(1)), "1.200");
  EXPECT_EQ(ActivityFactorText(ActivityFactor(10)), "1.900");
  b.sex = ESex::kMale;
  const SCurrentIntake m = ComputeCurrentIntake(b);
  // Only the constant differs between the sexes, + 5 against - 161, hence 166.
  EXPECT_NEAR(m.restingEnergy - w.restingEnergy, 166, 1e-9);
  EXPECT_EQ(m.values[kEnergy], 2292);
  EXPECT_EQ(m.values[kProtein], 54);
}

TEST(ReferenceValues, RecommendedIntakeFollowsTheStoredChoice) {
  CProfile& p = RunningSession().Profile();
  const SCaloricNeed need{40, 180, 5};
  EXPECT_EQ(RecommendedIntakeFor(p, need)[kEnergy], 2650);
  WriteReferenceValues(p, EReferenceValues::kCurrent);
  // 1 is read back as female, and the height is in inches. This test stores no age, so the plan's
  // figure below has to get its 40 from the default.
  WriteProfileInt(kCaloricNeedSex, 1, p);
  WriteProfileInt(kCaloricNeedHeight, 65, p);
  SBodyData b;
  b.age = 40;
  b.weight = 180;
  b.height = 65;
  b.sex = ESex::kFemale;
  // b keeps its default activity, so this equality needs that default to match level 5 in need.
  EXPECT_EQ(RecommendedIntakeFor(p, need)[kEnergy], ComputeCurrentIntake(b).values[kEnergy]);
  // The plan's maintenance is the same figure for the same weight and activity.
  EXPECT_EQ(PlanMaintenance(EReferenceValues::kCurrent, p, 5, 180),
            ComputeCurrentIntake(b).values[kEnergy]);
  // 14 kcal x 180 lb. The classic plan's maintenance is a figure of its own, not the 2650 of the
  // classic intake above.
  EXPECT_EQ(PlanMaintenance(EReferenceValues::kClassic, p, 5, 180), 2520);
}

// A limit belongs to the class above it: 25.0 is overweight, 24.99 is still normal.
TEST(BmiClass, EveryBoundary) {
  const struct {
    float index;
    EBmiClass c;
  } cases[] = {
      {10.0f, EBmiClass::kUnderweight}, {18.49f, EBmiClass::kUnderweight},
      {18.5f, EBmiClass::kNormal},      {24.99f, EBmiClass::kNormal},
      {25.0f, EBmiClass::kOverweight},  {29.99f, EBmiClass::kOverweight},
      {30.0f, EBmiClass::kObese1},      {34.99f, EBmiClass::kObese1},
      {35.0f, EBmiClass::kObese2},      {39.99f, EBmiClass::kObese2},
      {40.0f, EBmiClass::kObese3},      {122.1f, EBmiClass::kObese3},
  };
  for (const auto& c : cases) EXPECT_EQ(BmiClass(c.index), c.c) << c.index;
  EXPECT_EQ(BmiClassText(BmiClass(BodyMassIndex(225, 66))), "Obese (class II)");  // 36.32
  EXPECT_EQ(BmiClassText(BmiClass(BodyMassIndex(150, 68))), "Normal weight");     // 22.81
}

// The rule's own figures: 10 kcal a day is 1 lb at steady state, half of it in a year.
TEST(HallRule, SteadyStateAndHalfTime) {
  // After a million days the part still to come is far below the tolerance, so this is the steady
  // state.
  EXPECT_NEAR(HallWeightChange(100, 1e6), 10.0, 1e-9);
  EXPECT_NEAR(HallWeightChange(-250, 1e6), -25.0, 1e-9);
  // After d days the share reached is 1 - 0.5^(d / 365): half after 365 days, 0.75 after 730 and
  // 0.875 after 1095.
  EXPECT_NEAR(HallWeightChange(100, 365), 5.0, 1e-9);
  EXPECT_NEAR(HallWeightChange(100, 730), 7.5, 1e-9);
  // Three years reach 87.5 %, not the rounded 95 % (see the header).
  EXPECT_NEAR(HallWeightChange(100, 3 * 365) / 10.0, 0.875, 1e-9);
  EXPECT_DOUBLE_EQ(HallWeightChange(0, 365), 0.0);
}

TEST(HallRule, PlanProjection) {
  CWeightPlan plan;
  plan.AddDay([] {
    CNutrients n;
    n[kEnergy] = 2000;
    return n;
  }());
  const CWeightPlan::SProjection p = plan.ProjectDynamic(180, 2520, 365);
  // The difference carries no sign; the gain flag gives the direction.
  EXPECT_EQ(p.difference, 520);
  EXPECT_FALSE(p.gain);
  EXPECT_NEAR(p.projectedPounds, 180 - 26.0, 1e-9);  // half of 52 lb
  EXPECT_EQ(p.projectedWeight, 154);
  // The first week's part of the final 52 lb, about 0.69 lb, where the static rule gives 1.14 lb.
  EXPECT_NEAR(p.perWeek, 52 * -std::expm1(-7 / HallTimeConstantDays()), 1e-12);
  EXPECT_LT(p.perWeek, 520.0 * 7 / 3200);  // slower than the static rule
  // 2000 kcal eaten against a need of 1500 turns the direction round.
  const CWeightPlan::SProjection g = plan.ProjectDynamic(180, 1500, 60);
  EXPECT_TRUE(g.gain);
  EXPECT_GT(g.projectedPounds, 180);
}

TEST(HallRule, ImplausibleWeightIsNotSafe) {
  CWeightPlan empty;
  // A default CNutrients still counts as a day, one of 0 kcal, so the whole maintenance is missing
  // energy.
  empty.AddDay(CNutrients());
  // 100 lb, level 10, a year of empty days: classic goes to -105 lb.
  const CWeightPlan::SProjection c = empty.Project(100, 10, 365);
  EXPECT_FALSE(ProjectionIsSafe(c.projectedPounds));
  EXPECT_EQ(ProjectionText(c.projectedPounds), "Not safe: below 80 lbs.");
  EXPECT_EQ(ProjectionText(80), "80");
  // The limit applies to the unrounded pounds: 80 itself passes, 79.9 does not.
  EXPECT_EQ(ProjectionText(79.9), "Not safe: below 80 lbs.");
  const CWeightPlan::SProjection d = empty.ProjectDynamic(100, 2000, 365);
  EXPECT_NEAR(d.projectedPounds, 0, 1e-9);  // 200 lb at steady state, half of it in a year
  EXPECT_FALSE(ProjectionIsSafe(d.projectedPounds));
}

}  // namespace
