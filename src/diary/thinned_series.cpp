/*
 * Cuts a long series to the lowest and highest point of each pixel column, in a single pass that
 * relies on the points being in order of x.
 */
#include "diary/thinned_series.h"

#include <algorithm>
#include <cmath>

std::vector<SSeriesPoint> ThinToPixels(const std::vector<SSeriesPoint>& points, double x0,
                                       double x1, int pixels) {
  const int columns = std::max(1, pixels);
  // An axis without width, as for a range of one day, would divide by zero below.
  if (points.size() <= 2 * static_cast<size_t>(columns) || !(x1 > x0)) return points;
  const double perColumn = columns / (x1 - x0);
  auto column = [&](double x) {
    const double c = std::floor((x - x0) * perColumn);
    // Clamped while still a double, as converting one too large for an int is undefined.
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(columns - 1)));
  };
  std::vector<SSeriesPoint> out;
  out.reserve(2 * static_cast<size_t>(columns));
  size_t i = 0;
  while (i < points.size()) {
    const int c = column(points[i].x);
    size_t low = i, high = i, end = i + 1;
    for (; end < points.size() && column(points[end].x) == c; ++end) {
      if (points[end].y < points[low].y) low = end;
      if (points[end].y > points[high].y) high = end;
    }
    out.push_back(points[std::min(low, high)]);
    // A flat column, or one with a single point, gives just one point.
    if (low != high) out.push_back(points[std::max(low, high)]);
    i = end;
  }
  return out;
}
