/*
 * Smooths logged weights into a trend in one pass, each point resting on the one before it.
 * Entries must therefore arrive in date order, and the lookup by date relies on that same order.
 * The projections stand apart from the trend and work only from their arguments.
 */
#include "diary/weight_trend.h"

#include <algorithm>
#include <cmath>

std::vector<STrendWeight> TrendWeights(const std::vector<SWeightEntry>& entries) {
  std::vector<STrendWeight> out;
  out.reserve(entries.size());
  for (const SWeightEntry& e : entries) {
    if (out.empty()) {
      out.push_back({e.date, e.kg, e.kg});
      continue;
    }
    const double gap = static_cast<double>((e.date - out.back().date).count());
    // A gap below one day counts as one. After three days the share is 1 - 0.9^3 = 0.271, so a
    // trend of 80 meeting 82 moves to 80.542.
    const double share = 1 - std::pow(1 - kTrendWeightShare, std::max(gap, 1.0));
    const double prev = out.back().trendKg;
    out.push_back({e.date, e.kg, prev + share * (e.kg - prev)});
  }
  return out;
}

std::optional<double> TrendWeightOn(const std::vector<STrendWeight>& trend, SDayDate date) {
  const auto it = std::upper_bound(trend.begin(), trend.end(), date,
                                   [](SDayDate d, const STrendWeight& t) { return d < t.date; });
  // The search finds the first point after date, so the one before it is on or before date.
  if (it == trend.begin()) return std::nullopt;
  return std::prev(it)->trendKg;
}

std::optional<SWeightProjection> ProjectWeight(SDayDate start, double startKg, double goalKg,
                                               double kgPerWeek) {
  // Written as a negation so that a NaN pace is turned away along with zero and negative ones.
  if (goalKg == startKg || !(kgPerWeek > 0)) return std::nullopt;
  // Part days round up: 5 kg at 0.4 kg a week is 87.5 days, so 88.
  const double days = std::ceil(std::abs(goalKg - startKg) / kgPerWeek * 7);
  return SWeightProjection{start, startKg, start + std::chrono::days(static_cast<int>(days)),
                           goalKg};
}

std::optional<SWeightProjection> ProjectWeightToDate(SDayDate start, double startKg, double goalKg,
                                                     SDayDate goalDate) {
  if (goalDate <= start || goalKg == startKg) return std::nullopt;
  return SWeightProjection{start, startKg, goalDate, goalKg};
}
