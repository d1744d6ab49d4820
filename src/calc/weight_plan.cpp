/*
 * Computes the numbers of the weight plan and their short texts. CWeightPlan keeps a running sum
 * of day totals and a count; both projections compare its average energy with the maintenance
 * calories, one at a fixed rate per pound and one with an effect that levels off. A positive
 * difference means eating too little to keep the weight, that is, a loss.
 */
#include "calc/weight_plan.h"

#include <cmath>
#include <cstdlib>

#include "base/string_table.h"
#include "base/units.h"
#include "res/string_ids.h"

// Multiplies before dividing, so only the final result is cut to a whole number: activity 5 at 150
// pounds gives 35 * 2 * 150 / 5 = 2100.
uint16_t MaintenanceCalories(uint16_t activity, uint16_t weight) {
  return static_cast<uint16_t>((2u * activity + 25u) * 2u * weight / 5u);
}

std::string PlanDecimalText(double v) {
  if (v == 0.0) return "0.0";
  const double r = std::floor(v * 10.0 + 0.5) / 10.0;
  if (r >= 10.0) return std::to_string(static_cast<long long>(std::floor(v)));
  const int tenths = static_cast<int>(std::lround(r * 10.0));
  // A value that is not zero but rounds to no tenths, such as 0.04, gives ".0"; only an exact zero
  // gives "0.0".
  if (tenths < 1) return ".0";
  if (tenths < 10) return "0." + std::to_string(tenths);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string ProjectedWeightText(int32_t pounds) {
  return pounds < 0 ? "0" : PlanDecimalText(static_cast<double>(pounds));
}

bool ProjectionIsSafe(double pounds) { return pounds >= kPlausibleWeightMin; }

std::string PlanWeightText(double pounds, bool metric) {
  return PlanDecimalText(metric ? pounds * kKilogramsPerPound : pounds);
}

std::string ProjectionText(double pounds, bool metric) {
  if (ProjectionIsSafe(pounds)) return PlanWeightText(pounds, metric);
  return FormatString(IDS_PLAN_NOT_SAFE, {std::to_string(kPlausibleWeightMin)});
}

double HallTimeConstantDays() { return kHallHalfTimeDays / std::log(2.0); }

// The sign follows deficit. 500 kcal a day over 365 days gives 50 * 0.5 = 25 pounds; expm1 keeps
// precision when days is small against the time constant.
double HallWeightChange(int32_t deficit, double days) {
  return deficit / kHallKcalPerPound * -std::expm1(-days / HallTimeConstantDays());
}

void CWeightPlan::AddDay(const CNutrients& dayTotals) {
  m_planTotal.Add(dayTotals);
  ++m_dayCount;
}

void CWeightPlan::RemoveDay(const CNutrients& dayTotals) {
  m_planTotal.Subtract(dayTotals);
  --m_dayCount;
}

void CWeightPlan::Clear() {
  m_planTotal.Clear();
  m_dayCount = 0;
}

CNutrients CWeightPlan::Average() const {
  // Avoids dividing by zero while the plan is empty.
  if (m_dayCount <= 0) return CNutrients();
  return m_planTotal.DivideBy(static_cast<uint16_t>(m_dayCount));
}

CWeightPlan::SProjection CWeightPlan::Project(uint16_t weight, uint16_t activity,
                                              uint16_t days) const {
  SProjection p{};
  p.difference = static_cast<int32_t>(MaintenanceCalories(activity, weight)) - Average()[kEnergy];
  p.gain = p.difference < 0;
  const double a = std::abs(static_cast<double>(p.difference));
  p.perWeek = a * 7 / 3200;
  p.perMonth = a * 30 / 3200;
  p.perQuarter = a * 90 / 3200;
  // The product is formed in 64 bits so it cannot overflow, and the division drops part pounds. At
  // 150 pounds, a difference of 320 over 100 days takes off 10 and leaves 140.
  p.projectedWeight =
      static_cast<int32_t>(weight - static_cast<int64_t>(p.difference) * days / 3200);
  p.projectedPounds = p.projectedWeight;
  return p;
}

CWeightPlan::SProjection CWeightPlan::ProjectDynamic(uint16_t weight, int32_t maintenance,
                                                     uint16_t days) const {
  SProjection p{};
  p.difference = maintenance - Average()[kEnergy];
  p.gain = p.difference < 0;
  // The rates are sizes without sign; gain tells the direction.
  p.perWeek = std::abs(HallWeightChange(p.difference, 7));
  p.perMonth = std::abs(HallWeightChange(p.difference, 30));
  p.perQuarter = std::abs(HallWeightChange(p.difference, 90));
  p.projectedPounds = weight - HallWeightChange(p.difference, days);
  p.projectedWeight = static_cast<int32_t>(std::trunc(p.projectedPounds));
  return p;
}
