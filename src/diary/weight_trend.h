#pragma once
// The trend weight: what the scale says once a day's water and food are smoothed away.
#include <optional>
#include <vector>

#include "diary/day_date.h"
#include "diary/weight_log.h"

// Each day the trend moves this share of the way to the day's weight.
inline constexpr double kTrendWeightShare = 0.10;

struct STrendWeight {
  SDayDate date;
  double kg;       // the weight logged that day
  double trendKg;  // the trend after it
};

// The trend at each logged weight (entries by date), starting at the first weight. A weight
// after n days without one moves the trend as n days of that weight would: by 1 - 0.9^n of
// the difference.
std::vector<STrendWeight> TrendWeights(const std::vector<SWeightEntry>& entries);

// The trend on a date: that of the last weight on or before it; nothing before the first.
std::optional<double> TrendWeightOn(const std::vector<STrendWeight>& trend, SDayDate date);

// The way to the goal weight at a steady rate: from start to the date the goal is reached.
struct SWeightProjection {
  SDayDate from;
  double fromKg;
  SDayDate to;
  double toKg;
};

// kgPerWeek is the pace either way, up or down. Nothing when there is no way to go: the goal
// is reached, or there is no pace.
std::optional<SWeightProjection> ProjectWeight(SDayDate start, double startKg, double goalKg,
                                               double kgPerWeek);
// The same to a goal date.
std::optional<SWeightProjection> ProjectWeightToDate(SDayDate start, double startKg, double goalKg,
                                                     SDayDate goalDate);
