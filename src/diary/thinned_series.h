#pragma once
// ThinToPixels: a chart series cut to what a line of so many pixels can show.
#include <vector>

struct SSeriesPoint {
  double x = 0;
  double y = 0;
  bool operator==(const SSeriesPoint&) const = default;
};

// The points (in order of x) thinned for a chart whose x axis from x0 to x1 is pixels wide:
// of the points falling in one pixel's column, the lowest and the highest are kept, in their
// order, so no peak or dip disappears and a long series costs the chart at most two points a
// pixel. A series that has no more points than that is returned as it is; points outside
// x0..x1 fall in the first or last column.
std::vector<SSeriesPoint> ThinToPixels(const std::vector<SSeriesPoint>& points, double x0,
                                       double x1, int pixels);
