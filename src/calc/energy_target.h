#pragma once
// The energy a day that takes the person from the present weight to the goal weight at the
// chosen rate, by the weight plan's model of the reference values.
#include <cstdint>

#include "calc/person.h"

enum class EGoal { kLose, kKeep, kGain };

// Goals closer than this to the present weight are kept, not chased.
inline constexpr double kKeepWithinKg = 0.5;
// The least energy a day a plan asks for without a doctor's eye on it.
inline constexpr int32_t kEnergyFloorWomen = 1200, kEnergyFloorMen = 1500;

struct SEnergyTarget {
  EGoal goal = EGoal::kKeep;
  int32_t maintenance = 0;  // kcal a day that keep the present weight
  int32_t target = 0;       // kcal a day towards the goal
  double weeklyRateKg = 0;  // the rate asked for
  // Days to the goal eating the target, by the model; 0 when the weight is kept, -1 when
  // the model never reaches it (the target was raised too far for the goal).
  int32_t days = 0;
  bool raisedToFloor = false;  // a loss target was lifted to the least energy above
};

// Classic: the caloric need of the goal weight (the classic caloric need dialog's "ideal
// weight" is the goal), against the need at the present weight; the days at 3200 kcal a
// pound. Current: the resting energy (Mifflin-St Jeor) times the activity
// factor at the present weight, less (or plus) the daily deficit that moves the weight
// by the goal's distance in the days the rate takes, by the plan's dynamic rule (10 kcal a
// day a pound at steady state, half of it in a year); a loss never below the floor.
SEnergyTarget ComputeEnergyTarget(const SPerson& p, CDate today);

// The deficit (kcal a day, negative for a surplus) that changes the weight by pounds in
// days under the dynamic rule, and the days a deficit takes to change it by pounds (-1
// when it never does).
double DynamicDeficit(double pounds, double days);
int32_t DynamicDays(double pounds, double deficit);
