/*
 * Turns a person's present weight, goal and rate into a daily energy target and the days it takes.
 * The classic branch compares two caloric needs and derives the days from their difference; the
 * current branch goes from the rate to the days, then to the deficit. If a loss target is lifted
 * to the floor, the days are worked out again from the smaller deficit.
 */
#include "calc/energy_target.h"

#include <algorithm>
#include <cmath>

#include "calc/recommended_intake.h"
#include "calc/weight_plan.h"

namespace {

constexpr double kClassicKcalPerPound = 3200;

EGoal GoalOf(const SPerson& p) {
  if (std::fabs(p.goalKg - p.weightKg) < kKeepWithinKg) return EGoal::kKeep;
  return p.goalKg < p.weightKg ? EGoal::kLose : EGoal::kGain;
}

int32_t ClassicNeed(uint16_t age, double kg, uint16_t activity) {
  return ComputeRecommendedIntake(age, WholePounds(kg), activity)[kEnergy];
}

}  // namespace

double DynamicDeficit(double pounds, double days) {
  // HallWeightChange is deficit / 10 x (1 - exp(-days / tau)): linear in the deficit.
  return pounds / HallWeightChange(1, days);
}

int32_t DynamicDays(double pounds, double deficit) {
  if (pounds == 0) return 0;
  const double share = pounds * kHallKcalPerPound / deficit;  // of the steady-state change
  // A share of 1 or more lies at or beyond the final weight. A deficit of 0 makes the share
  // infinite and one of the wrong sign makes it negative; both end here as well.
  if (share <= 0 || share >= 1) return -1;
  return static_cast<int32_t>(std::ceil(-HallTimeConstantDays() * std::log1p(-share)));
}

SEnergyTarget ComputeEnergyTarget(const SPerson& p, CDate today) {
  SEnergyTarget t;
  t.goal = GoalOf(p);
  t.weeklyRateKg = WeeklyRateKg(p, today);
  const uint16_t age = AgeOn(p, today);
  const double pounds = (p.weightKg - p.goalKg) / kKilogramsPerPound;  // to lose; < 0 to gain
  if (p.reference == EReferenceValues::kClassic) {
    t.maintenance = ClassicNeed(age, p.weightKg, p.activity);
    t.target = t.goal == EGoal::kKeep ? t.maintenance : ClassicNeed(age, p.goalKg, p.activity);
    const int32_t deficit = t.maintenance - t.target;
    if (t.goal != EGoal::kKeep) {
      // No difference, or one that moves the weight away from the goal, never gets there.
      // Otherwise 10 pounds at 250 kcal a day take 32000 / 250 = 128 days.
      t.days = deficit == 0 || (deficit > 0) != (pounds > 0)
                   ? -1
                   : static_cast<int32_t>(std::ceil(pounds * kClassicKcalPerPound / deficit));
    }
    return t;
  }
  t.maintenance = static_cast<int32_t>(
      std::floor(MifflinStJeor(p.weightKg, p.heightCm, age, p.sex) * ActivityFactor(p.activity)));
  t.target = t.maintenance;
  if (t.goal == EGoal::kKeep) return t;
  const double days = std::fabs(p.weightKg - p.goalKg) / t.weeklyRateKg * 7;
  t.days = static_cast<int32_t>(std::ceil(days));
  // When gaining, pounds and so the deficit are negative, and the subtraction raises the target.
  t.target = t.maintenance - static_cast<int32_t>(std::lround(DynamicDeficit(pounds, days)));
  if (t.goal == EGoal::kLose) {
    const int32_t floor = p.sex == ESex::kFemale ? kEnergyFloorWomen : kEnergyFloorMen;
    if (t.target < floor) {
      // A maintenance already under the floor is the limit, so a loss plan never asks for more
      // than maintenance. The deficit is then 0 and the days become -1.
      t.target = std::min(floor, t.maintenance);
      t.raisedToFloor = true;
      t.days = DynamicDays(pounds, t.maintenance - t.target);
    }
  }
  return t;
}
