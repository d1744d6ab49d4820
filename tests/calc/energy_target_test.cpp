#include "calc/energy_target.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/recommended_intake.h"
#include "calc/weight_plan.h"
#include "support/persons.h"

namespace {

using orvanel::test::kToday;

SPerson Current(ESex sex, uint16_t age, double cm, double kg, double goal, uint16_t activity,
                double rate = 0.5) {
  return orvanel::test::MakePerson(sex, age, cm, kg, goal, activity, EReferenceValues::kCurrent,
                                   rate);
}

TEST(EnergyTarget, CurrentValuesByGoal) {
  const struct {
    const char* who;
    SPerson person;
    EGoal goal;
    int32_t maintenance, target, days;
    bool raised;
  } cases[] = {
      // 1365.25 kcal at rest x 1.356; 5 kg in 70 days asks 886 kcal a day less, below the
      // floor: at 1200 kcal the model takes 98 days.
      {"woman 45, 72 to 67 kg", Current(ESex::kFemale, 45, 165, 72, 67, 3), EGoal::kLose, 1850,
       1200, 98, true},
      {"woman 45, keeps 72 kg", Current(ESex::kFemale, 45, 165, 72, 72.3, 3), EGoal::kKeep, 1850,
       1850, 0, false},
      {"man 30, 80 to 84 kg", Current(ESex::kMale, 30, 180, 80, 84, 5), EGoal::kGain, 2689, 3563,
       56, false},
      {"man 70, 85 to 83 kg at 0.25 kg", Current(ESex::kMale, 70, 178, 85, 83, 4, 0.25),
       EGoal::kLose, 2318, 1881, 56, false},
      {"man 70, 85 to 83 kg at 0.5 kg", Current(ESex::kMale, 70, 178, 85, 83, 4), EGoal::kLose,
       2318, 1500, 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    const SEnergyTarget t = ComputeEnergyTarget(c.person, kToday);
    EXPECT_EQ(t.goal, c.goal);
    EXPECT_EQ(t.maintenance, c.maintenance);
    EXPECT_EQ(t.target, c.target);
    EXPECT_EQ(t.days, c.days);
    EXPECT_EQ(t.raisedToFloor, c.raised);
  }
}

// Eating the target for the days it gives, the weight plan's own projection arrives at
// the goal: target and plan are one model.
TEST(EnergyTarget, ThePlanProjectsTheGoalFromTheTarget) {
  for (const SPerson& p :
       {Current(ESex::kFemale, 45, 165, 90, 80, 6), Current(ESex::kMale, 70, 178, 85, 83, 4, 0.25),
        Current(ESex::kFemale, 45, 165, 72, 67, 3)}) {
    const SEnergyTarget t = ComputeEnergyTarget(p, kToday);
    ASSERT_GT(t.days, 0);
    CWeightPlan plan;
    CNutrients day;
    day[kEnergy] = t.target;
    plan.AddDay(day);
    const auto projection =
        plan.ProjectDynamic(WholePounds(p.weightKg), t.maintenance, static_cast<uint16_t>(t.days));
    EXPECT_NEAR(projection.projectedPounds * kKilogramsPerPound,
                p.goalKg + (WholePounds(p.weightKg) * kKilogramsPerPound - p.weightKg), 0.1)
        << p.weightKg;
  }
}

// A floor that the model cannot reach the goal from says so.
TEST(EnergyTarget, UnreachableAtTheFloor) {
  const SEnergyTarget t = ComputeEnergyTarget(Current(ESex::kFemale, 80, 150, 50, 40, 1), kToday);
  EXPECT_TRUE(t.raisedToFloor);
  EXPECT_EQ(t.target, std::min(t.maintenance, kEnergyFloorWomen));
  EXPECT_EQ(t.days, -1);
}

// Classic: the goal is the caloric need dialog's ideal weight, the present weight gives
// what keeps it.
TEST(EnergyTarget, ClassicIsTheCaloricNeedOfTheGoal) {
  SPerson p;
  p.weightKg = 180 * kKilogramsPerPound;
  p.goalKg = 170 * kKilogramsPerPound;
  const SEnergyTarget t = ComputeEnergyTarget(p, kToday);
  EXPECT_EQ(t.goal, EGoal::kLose);
  EXPECT_EQ(t.maintenance, ComputeRecommendedIntake(40, 180, 5)[kEnergy]);
  EXPECT_EQ(t.target, ComputeRecommendedIntake(40, 170, 5)[kEnergy]);
  EXPECT_EQ(t.target, 2494);
  EXPECT_EQ(t.days, 206);  // 10 lb x 3200 / 156 kcal a day
  p.goalKg = p.weightKg;
  EXPECT_EQ(ComputeEnergyTarget(p, kToday).target, 2650);
}

}  // namespace
