/*
 * Checks the arithmetic of the weight plan without a dialog: days are added to or removed from a
 * running plan, and Project turns their average, a weight, an activity level and a number of days
 * into a daily difference, rates and a projected weight. Expected values are written out as
 * numbers, so a change in rounding shows up here.
 */
#include "calc/weight_plan.h"

#include <gtest/gtest.h>

#include "calc/stored_range.h"

namespace {

CNutrients Energy(int kcal) {
  CNutrients n;
  n[kEnergy] = kcal;
  return n;
}

TEST(WeightPlan, MaintenanceCalories) {
  // Calories per pound are 10 + 0.8 x level: level 3 gives 12.4, and 12.4 x 150 = 1860.
  const struct {
    uint16_t weight, activity, expected;
  } cases[] = {{180, 5, 2520}, {100, 1, 1080}, {400, 10, 7200}, {150, 3, 1860}};
  for (const auto& c : cases) {
    EXPECT_EQ(MaintenanceCalories(c.activity, c.weight), c.expected) << c.weight;
  }
}

TEST(WeightPlan, StoredValuesAreForcedIntoRange) {
  EXPECT_EQ(ClampStored(50, kPlanWeightMin, kPlanWeightMax), 100);
  EXPECT_EQ(ClampStored(500, kPlanWeightMin, kPlanWeightMax), 400);
  EXPECT_EQ(ClampStored(-5, kPlanWeightMin, kPlanWeightMax), 400);  // unsigned: too large
  EXPECT_EQ(ClampStored(0, kPlanActivityMin, kPlanActivityMax), 1);
  EXPECT_EQ(ClampStored(60, kPlanDaysMin, kPlanDaysMax), 60);
}

TEST(WeightPlan, DecimalForm) {
  // Below 10 one rounded decimal is shown; from 10 up the decimals are cut, so 13.5 gives 13.
  // Exact zero is 0.0, while 0.04 loses its leading zero.
  const struct {
    double v;
    const char* text;
  } cases[] = {{0.0, "0.0"},   {1.1375, "1.1"}, {4.875, "4.9"}, {14.625, "14"},
               {1.05, "1.1"},  {13.5, "13"},    {0.04, ".0"},   {0.34, "0.3"},
               {171.0, "171"}, {9.96, "9"}};  // rounds to 10, so the whole part of the value shows
  for (const auto& c : cases) EXPECT_EQ(PlanDecimalText(c.v), c.text) << c.v;
}

TEST(WeightPlan, ProjectionOfATwoDayPlan) {
  CWeightPlan plan;
  plan.AddDay(Energy(1800));
  plan.AddDay(Energy(2200));
  EXPECT_EQ(plan.DayCount(), 2);
  EXPECT_EQ(plan.Average()[kEnergy], 2000);
  auto p = plan.Project(180, 5, 60);
  // Maintenance less intake, 2520 - 2000, so a positive difference means losing.
  EXPECT_EQ(p.difference, 520);
  EXPECT_FALSE(p.gain);
  EXPECT_EQ(PlanDecimalText(p.perWeek), "1.1");
  EXPECT_EQ(PlanDecimalText(p.perMonth), "4.9");
  EXPECT_EQ(PlanDecimalText(p.perQuarter), "14");
  // The loss of 520 x 60 / 3200 = 9.75 counts as 9 whole pounds, hence 171 and not 170.
  EXPECT_EQ(p.projectedWeight, 171);

  CWeightPlan gaining;
  gaining.AddDay(Energy(3000));
  p = gaining.Project(180, 5, 60);
  EXPECT_EQ(p.difference, -480);
  EXPECT_TRUE(p.gain);
  // Rates carry no sign: 480 x 7 / 3200 = 1.05 is shown as 1.1, and only the gain flag gives the
  // direction.
  EXPECT_EQ(PlanDecimalText(p.perWeek), "1.1");
  EXPECT_EQ(PlanDecimalText(p.perMonth), "4.5");
  EXPECT_EQ(PlanDecimalText(p.perQuarter), "13");
  EXPECT_EQ(p.projectedWeight, 189);

  CWeightPlan even;
  even.AddDay(Energy(2520));
  p = even.Project(180, 5, 60);
  EXPECT_FALSE(p.gain);
  EXPECT_EQ(PlanDecimalText(p.perWeek), "0.0");
  EXPECT_EQ(p.projectedWeight, 180);
}

TEST(WeightPlan, LargeLossAndHugeIntake) {
  // Empty days at 100 lbs., activity 10, for a year: 100 - 1800 x 365 / 3200 = -105.
  CWeightPlan empty;
  empty.AddDay(CNutrients());
  const auto loss = empty.Project(100, 10, 365);
  EXPECT_EQ(loss.projectedWeight, -105);
  // The projection itself may go negative; its text stops at 0.
  EXPECT_EQ(ProjectedWeightText(loss.projectedWeight), "0");
  EXPECT_EQ(ProjectedWeightText(171), "171");
  // An average beyond what 16 bits hold is still a gain, not a wrapped-around loss.
  CWeightPlan huge;
  huge.AddDay(Energy(50000));
  const auto gain = huge.Project(180, 5, 60);
  EXPECT_EQ(gain.difference, 2520 - 50000);
  EXPECT_TRUE(gain.gain);
  EXPECT_EQ(gain.projectedWeight, 180 + 47480 * 60 / 3200);
}

TEST(WeightPlan, SameDayTwiceCountsTwiceAndRemovesOnce) {
  CWeightPlan plan;
  plan.AddDay(Energy(1000));
  plan.AddDay(Energy(1000));
  plan.AddDay(Energy(4000));
  plan.RemoveDay(Energy(1000));
  EXPECT_EQ(plan.DayCount(), 2);
  // 6000 - 1000 leaves 5000 over two days. The empty day added next makes it 5000 / 3, cut to
  // 1666.
  EXPECT_EQ(plan.Average()[kEnergy], 2500);
  plan.AddDay(CNutrients());  // an unreadable file still counts as a day
  EXPECT_EQ(plan.DayCount(), 3);
  EXPECT_EQ(plan.Average()[kEnergy], 1666);
}

}  // namespace
