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
  };
  SProjection Project(uint16_t weight, uint16_t activity, uint16_t days) const;

 private:
  CNutrients m_planTotal;
  int16_t m_dayCount = 0;
};
