/*
 * Checks the smoothed weight trend, the goal projections and the maintenance estimate on small
 * diaries whose answers can be worked out by hand. D and Weights build the dated weights for the
 * trend tests. SteadyLoss builds matching intake and weight series for the maintenance tests,
 * which then disturb the weights with noise or turn their slope around.
 */
#include "diary/weight_trend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diary/maintenance.h"

namespace {

// The parse result is dereferenced unchecked, so pass only valid ISO dates.
SDayDate D(const char* iso) { return *ParseIsoDate(iso); }

// Each pair is a day offset from first and a weight in kg. A skipped offset makes a gap, and
// entries keep the order given.
std::vector<SWeightEntry> Weights(SDayDate first, std::initializer_list<std::pair<int, double>> w) {
  std::vector<SWeightEntry> out;
  for (auto [day, kg] : w) {
    out.emplace_back();
    out.back().date = first + std::chrono::days(day);
    out.back().kg = kg;
  }
  return out;
}

TEST(TrendWeight, MovesATenthADayAndStepsOverGapsByTheirTime) {
  const SDayDate d0 = D("2026-12-01");
  const auto t = TrendWeights(Weights(d0, {{0, 80}, {1, 70}, {4, 70}, {5, 90}}));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_DOUBLE_EQ(t[0].trendKg, 80);  // starts at the first weight
  EXPECT_DOUBLE_EQ(t[1].trendKg, 79);
  // Three days to the next weight move the trend as three days of 70 kg in a row would.
  const auto daily = TrendWeights(Weights(d0, {{0, 80}, {1, 70}, {2, 70}, {3, 70}, {4, 70}}));
  EXPECT_NEAR(t[2].trendKg, daily[4].trendKg, 1e-12);
  // 0.9 cubed is 0.729, so the distance of 9 kg shrinks by 2.439 and the trend lands on 76.561.
  // Counting the gap as a single step would give 78.1.
  EXPECT_NEAR(t[2].trendKg, 79 - 9 * (1 - std::pow(0.9, 3)), 1e-12);
  EXPECT_NEAR(t[3].trendKg, t[2].trendKg + 0.1 * (90 - t[2].trendKg), 1e-12);
  EXPECT_EQ(t[3].kg, 90);

  // A lookup carries the latest trend forward without interpolation or an age limit, but has
  // nothing to give before the first weight.
  EXPECT_FALSE(TrendWeightOn(t, d0 - std::chrono::days(1)).has_value());
  EXPECT_EQ(TrendWeightOn(t, d0), 80);
  EXPECT_EQ(TrendWeightOn(t, d0 + std::chrono::days(3)), t[1].trendKg);  // the last one before
  EXPECT_EQ(TrendWeightOn(t, d0 + std::chrono::days(400)), t[3].trendKg);
  EXPECT_TRUE(TrendWeights({}).empty());
}

TEST(WeightProjection, ReachesTheGoalAtTheRateOrOnItsDate) {
  const SDayDate d0 = D("2027-01-03");
  const auto p = ProjectWeight(d0, 80, 75, 0.5);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->to, d0 + std::chrono::days(70));  // 10 weeks
  EXPECT_EQ(p->toKg, 75);
  // The rate has no sign of its own: the goal sets the direction, so gaining 5 kg at 0.25 kg a
  // week takes 20 weeks.
  EXPECT_EQ(ProjectWeight(d0, 60, 65, 0.25)->to, d0 + std::chrono::days(140));
  EXPECT_FALSE(ProjectWeight(d0, 80, 75, 0).has_value());
  EXPECT_FALSE(ProjectWeight(d0, 80, 75, -0.5).has_value());
  EXPECT_FALSE(ProjectWeight(d0, 75, 75, 0.5).has_value());
  EXPECT_EQ(ProjectWeightToDate(d0, 80, 75, D("2027-03-01"))->to, D("2027-03-01"));
  EXPECT_FALSE(ProjectWeightToDate(d0, 80, 75, d0).has_value());
}

// Days of 2,000 kcal and a weight falling by 0.1 kg a day.
struct SDiet {
  std::vector<int32_t> energies;
  std::vector<SWeightEntry> weights;
};
// Every day gets an energy, but only each weightEvery-th day a weight: 22 days at 3 weigh days 0,
// 3, ... 21, which makes eight.
SDiet SteadyLoss(int days, int weightEvery = 1) {
  SDiet d;
  const SDayDate d0 = D("2026-12-01");
  for (int i = 0; i < days; ++i) {
    d.energies.push_back(2000);
    if (i % weightEvery != 0) continue;
    d.weights.emplace_back();
    d.weights.back().date = d0 + std::chrono::days(i);
    d.weights.back().kg = 80 - 0.1 * i;
  }
  return d;
}

TEST(Maintenance, IntakeLessTheStoredEnergyOfTheWeightSlope) {
  const SDiet steady = SteadyLoss(28);
  const SMaintenance m = EstimateMaintenance(steady.energies, steady.weights);
  ASSERT_TRUE(m.known);
  EXPECT_NEAR(m.kcal, 2770, 1e-6);  // 2,000 + 0.1 x 7,700
  EXPECT_NEAR(m.low, 2770, 1e-6);   // a straight line leaves no error
  EXPECT_NEAR(m.high, 2770, 1e-6);
  EXPECT_EQ(m.days, 28);
  EXPECT_EQ(m.weights, 28);

  // Water swings of +-0.6 kg around the same loss: near the truth, inside a wider range.
  SDiet noisy = SteadyLoss(28, 2);
  for (size_t i = 0; i < noisy.weights.size(); ++i) noisy.weights[i].kg += i % 2 ? 0.6 : -0.6;
  const SMaintenance n = EstimateMaintenance(noisy.energies, noisy.weights);
  ASSERT_TRUE(n.known);
  EXPECT_EQ(n.weights, 14);
  EXPECT_NEAR(n.kcal, 2770, 150);
  EXPECT_LT(n.low, 2770);
  EXPECT_GT(n.high, 2770);
  EXPECT_NEAR(n.high - n.kcal, n.kcal - n.low, 1e-6);
  EXPECT_NEAR(n.high - n.kcal, 2 * 7700 * n.slopeError, 1e-6);

  // A gaining diet reads the other way.
  SDiet gain = SteadyLoss(20);
  // Mirroring turns 80 - 0.1 i into 80 + 0.1 i, so 770 kcal a day are stored and 2,000 - 770
  // leaves 1,230.
  for (SWeightEntry& w : gain.weights) w.kg = 160 - w.kg;  // +0.1 kg a day
  EXPECT_NEAR(EstimateMaintenance(gain.energies, gain.weights).kcal, 1230, 1e-6);
}

// The cases sit on both sides of each limit: 13 and 14 days, 7 and 8 weights. The counts are
// reported even when the estimate is not known.
TEST(Maintenance, NeedsFourteenDaysAndEightWeights) {
  struct SCase {
    int days, weightEvery;
    bool known;
    int weights;
  } cases[] = {{10, 1, false, 10}, {13, 1, false, 13}, {14, 1, true, 14},
               {28, 4, false, 7},  {22, 3, true, 8},   {0, 1, false, 0}};
  for (const SCase& c : cases) {
    const SDiet d = SteadyLoss(c.days, c.weightEvery);
    const SMaintenance m = EstimateMaintenance(d.energies, d.weights);
    EXPECT_EQ(m.known, c.known) << c.days << " days";
    EXPECT_EQ(m.days, c.days);
    EXPECT_EQ(m.weights, c.weights) << c.days << " days";
  }
}

}  // namespace
