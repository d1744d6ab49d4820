#include "diary/thinned_series.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<SSeriesPoint> Days(int count, double (*value)(int)) {
  std::vector<SSeriesPoint> points;
  for (int d = 0; d < count; ++d) points.push_back({static_cast<double>(d), value(d)});
  return points;
}

// Ten years of days on 400 pixels: at most two points a pixel, in order, each an input
// point, and the one spike and the one dip of the series among them.
TEST(ThinToPixels, KeepsEveryPixelsPeakAndDip) {
  auto points = Days(3650, [](int d) { return 2000.0 + (d * 37 % 11) * 10; });
  points[1234].y = 9000;
  points[2345].y = 5;
  const auto thin = ThinToPixels(points, 0, 3649, 400);
  EXPECT_LE(thin.size(), 800u);
  EXPECT_GE(thin.size(), 400u);
  EXPECT_TRUE(std::is_sorted(thin.begin(), thin.end(),
                             [](const auto& a, const auto& b) { return a.x < b.x; }));
  for (const SSeriesPoint& p : thin) EXPECT_EQ(p, points[static_cast<size_t>(p.x)]);
  auto has = [&](int d) { return std::count(thin.begin(), thin.end(), points[d]) == 1; };
  EXPECT_TRUE(has(1234));
  EXPECT_TRUE(has(2345));
  // The extremes of each column: the highest and lowest of the whole range are there.
  EXPECT_EQ(std::max_element(thin.begin(), thin.end(),
                             [](const auto& a, const auto& b) { return a.y < b.y; })
                ->y,
            9000);
}

// Series that fit are left whole; a flat column keeps one point; points outside the axis
// fall in its edge columns rather than being lost.
TEST(ThinToPixels, EdgeCases) {
  const auto week = Days(7, [](int d) { return double(d); });
  EXPECT_EQ(ThinToPixels(week, 0, 6, 400), week);
  EXPECT_EQ(ThinToPixels({}, 0, 1, 400), std::vector<SSeriesPoint>{});
  EXPECT_EQ(ThinToPixels(week, 0, 6, 0).size(), 2u);
  const auto flat = Days(100, [](int) { return 3.0; });
  EXPECT_EQ(ThinToPixels(flat, 0, 99, 10).size(), 10u);
  auto wide = Days(100, [](int d) { return double(d); });
  const auto thin = ThinToPixels(wide, 10, 89, 10);
  EXPECT_EQ(thin.front(), wide.front());
  EXPECT_EQ(thin.back(), wide.back());
  EXPECT_LE(thin.size(), 20u);
}

}  // namespace
