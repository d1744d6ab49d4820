#pragma once
// The maintenance energy the person's own diary shows: what she ate, less what the scale says
// the difference did to her.
#include <cstdint>
#include <string>
#include <vector>

#include "diary/weight_log.h"

// Energy stored or lost with a kilogram of body weight.
inline constexpr double kKcalPerKg = 7700;
// What an estimate needs over its span, and the span it looks at by default.
inline constexpr int kMaintenanceDays = 14;
inline constexpr int kMaintenanceWeights = 8;
inline constexpr int kMaintenanceSpanDays = 28;
// The range is the estimate plus and minus this many standard errors of the slope (about
// 95 % of the likely values).
inline constexpr double kMaintenanceRangeErrors = 2;

struct SMaintenance {
  int days = 0;     // days with food
  int weights = 0;  // weights logged
  bool known = false;
  double kcal = 0;  // mean intake - kKcalPerKg x slope
  double low = 0, high = 0;
  double meanIntake = 0;  // kcal a day
  double slope = 0;       // kg a day, by least squares
  double slopeError = 0;  // its standard error
};

// dayEnergies: the energy (kcal) of each day with food over the span; weights: those over the
// same span, by date.
SMaintenance EstimateMaintenance(const std::vector<int32_t>& dayEnergies,
                                 const std::vector<SWeightEntry>& weights);

// "9 of 14 days, 3 of 8 weights": what an estimate needs and what it has.
std::string MaintenanceMissingText(const SMaintenance& m);
// The sentence a report gives: the estimate with its range and what it came from, or what it
// still needs. energyNumber shows kilocalories as a number of the person's unit, named unit.
std::string MaintenanceText(const SMaintenance& m, std::string (*energyNumber)(double kcal),
                            const std::string& unit);
