#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "food/nutrients.h"

// Profile ranges of the weight control plan.
inline constexpr uint16_t kPlanWeightMin = 100, kPlanWeightMax = 400;
inline constexpr uint16_t kPlanActivityMin = 1, kPlanActivityMax = 10;
inline constexpr uint16_t kPlanDaysMin = 7, kPlanDaysMax = 365;

// Calories a day that keep weight W at activity level A: (2A + 25) x 2W / 5.
uint16_t MaintenanceCalories(uint16_t activity, uint16_t weight);

// The plan's one-decimal form of a non-negative number: 1.1375 -> "1.1", 14.625 -> "14",
// 0 -> "0.0".
std::string PlanDecimalText(double v);
// The projected weight in that form; a weight below zero pounds shows as "0".
std::string ProjectedWeightText(int32_t pounds);

// Below this projected weight (pounds) a plan is not safe to follow, whatever the
// reference values; the projection says so in place of a number.
inline constexpr int32_t kPlausibleWeightMin = 80;
bool ProjectionIsSafe(double pounds);
// The projected weight in the plan's one-decimal form, or the not-safe text; in kilograms
// when metric.
std::string ProjectionText(double pounds, bool metric = false);
// Pounds of the plan in its one-decimal form, in kilograms when metric.
std::string PlanWeightText(double pounds, bool metric);

// Hall KD et al., "Quantification of the effect of energy imbalance on bodyweight",
// Lancet 2011;378:826-37, rule for adults: each 10 kcal a day of lasting change moves body
// weight by about 1 lb at steady state, half of it in about a year. Modelled as an
// exponential approach with time constant tau, 1 - exp(-365 / tau) = 1/2. That reaches
// 87.5 % after three years, where the paper's rounded "95 %" would need tau = 365 days
// and then 63 % in the first year; the one-year half-time is kept.
inline constexpr double kHallKcalPerPound = 10.0;
inline constexpr double kHallHalfTimeDays = 365.0;
double HallTimeConstantDays();
// Pounds lost (positive) or gained (negative) after days of eating deficit kcal a day
// below maintenance.
double HallWeightChange(int32_t deficit, double days);

// The plan: a sum of day totals with its count, and the projection from it.
class CWeightPlan {
 public:
  void AddDay(const CNutrients& dayTotals);
  void RemoveDay(const CNutrients& dayTotals);
  void Clear();

  int16_t DayCount() const { return m_dayCount; }
  const CNutrients& Total() const { return m_planTotal; }
  // Meaningful while DayCount() is not 0.
  CNutrients Average() const;
  uint16_t FatPercent() const { return Average().PercentFromFat(); }

  struct SProjection {
    // Maintenance minus average energy, in 32 bits so that a huge average never wraps
    // into a loss.
    int32_t difference;
    bool gain;
    double perWeek, perMonth, perQuarter;
    int32_t projectedWeight;
    // The projected weight as the dialog and the printout show it (for the classic
    // values projectedWeight itself).
    double projectedPounds;
  };
  // Classic: 3200 kcal per pound, maintenance from the activity level.
  SProjection Project(uint16_t weight, uint16_t activity, uint16_t days) const;
  // Current: the dynamic rule above against the given maintenance calories.
  SProjection ProjectDynamic(uint16_t weight, int32_t maintenance, uint16_t days) const;

 private:
  CNutrients m_planTotal;
  int16_t m_dayCount = 0;
};
