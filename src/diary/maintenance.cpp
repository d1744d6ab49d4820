/*
 * Estimates maintenance energy from food energies and weights, and words the result.
 * EstimateMaintenance fits a line through the weights and takes the energy of its slope from the
 * mean intake; the text functions read the SMaintenance it fills, where known tells an estimate
 * from too little data.
 */
#include "diary/maintenance.h"

#include <cmath>
#include <numeric>

#include "base/string_table.h"
#include "res/string_ids.h"

SMaintenance EstimateMaintenance(const std::vector<int32_t>& dayEnergies,
                                 const std::vector<SWeightEntry>& weights) {
  SMaintenance m;
  m.days = static_cast<int>(dayEnergies.size());
  m.weights = static_cast<int>(weights.size());
  // The counts are already set, so the caller can still say what is missing; known stays false.
  if (m.days < kMaintenanceDays || m.weights < kMaintenanceWeights) return m;
  m.meanIntake = std::accumulate(dayEnergies.begin(), dayEnergies.end(), 0.0) / m.days;

  // Least squares of weight against date, the dates counted from the first weight so that
  // the sums stay small.
  const SDayDate origin = weights.front().date;
  const double n = m.weights;
  double sx = 0, sy = 0;
  for (const SWeightEntry& w : weights) {
    sx += static_cast<double>((w.date - origin).count());
    sy += w.kg;
  }
  const double mx = sx / n, my = sy / n;
  double sxx = 0, sxy = 0;
  for (const SWeightEntry& w : weights) {
    const double dx = static_cast<double>((w.date - origin).count()) - mx;
    sxx += dx * dx;
    sxy += dx * (w.kg - my);
  }
  if (sxx == 0) return m;  // weights of one date only: no slope to read
  // Weights of 80, 79.9 and 79.8 on days 0, 1 and 2 have sxx = 2 and sxy = -0.2, a slope of -0.1
  // kg a day.
  m.slope = sxy / sxx;
  double ssr = 0;
  for (const SWeightEntry& w : weights) {
    const double fit = my + m.slope * (static_cast<double>((w.date - origin).count()) - mx);
    ssr += (w.kg - fit) * (w.kg - fit);
  }
  // Two degrees of freedom go to the line's mean and slope; the minimum of weights checked above
  // keeps n - 2 positive.
  m.slopeError = std::sqrt(ssr / (n - 2) / sxx);
  // A mean of 2000 kcal with a slope of -0.05 gives 2000 + 385 = 2385; a slope error of 0.01 makes
  // the spread 2 x 7700 x 0.01 = 154, so 2231 to 2539.
  m.kcal = m.meanIntake - kKcalPerKg * m.slope;
  const double spread = kMaintenanceRangeErrors * kKcalPerKg * m.slopeError;
  m.low = m.kcal - spread;
  m.high = m.kcal + spread;
  m.known = true;
  return m;
}

std::string MaintenanceMissingText(const SMaintenance& m) {
  return FormatString(IDS_MAINTENANCE_MISSING,
                      {std::to_string(m.days), std::to_string(kMaintenanceDays),
                       std::to_string(m.weights), std::to_string(kMaintenanceWeights)});
}

std::string MaintenanceText(const SMaintenance& m, std::string (*energyNumber)(double kcal),
                            const std::string& unit) {
  if (!m.known) return FormatString(IDS_MAINTENANCE_NEEDS_MORE, {MaintenanceMissingText(m)});
  return FormatString(IDS_MAINTENANCE_KNOWN,
                      {energyNumber(m.kcal) + " " + unit, energyNumber(m.low), energyNumber(m.high),
                       std::to_string(m.days), std::to_string(m.weights)});
}
