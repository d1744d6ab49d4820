#include "suggest/milp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Milp, SolvesSmallProgrammesWithKnownOptimum) {
  // max 5a + 4b (as min -5a - 4b) with 6a + 4b <= 24, a + 2b <= 6, integers: a=4, b=0 -> 20;
  // the relaxation's optimum (3, 1.5) is not integer.
  SMilpProblem p;
  p.columns = {{0, kMilpInfinity, true, -5}, {0, kMilpInfinity, true, -4}};
  p.rows = {{-kMilpInfinity, 24, {{0, 6}, {1, 4}}}, {-kMilpInfinity, 6, {{0, 1}, {1, 2}}}};
  SMilpResult r = SolveMilp(p, std::chrono::milliseconds(1000));
  ASSERT_EQ(r.status, EMilpStatus::kOptimal);
  EXPECT_NEAR(r.values[0], 4, 1e-9);
  EXPECT_NEAR(r.values[1], 0, 1e-9);
  EXPECT_NEAR(r.objective, -20, 1e-9);

  // The same columns as reals reach the relaxation's optimum 21.
  p.columns[0].integer = p.columns[1].integer = false;
  r = SolveMilp(p, std::chrono::milliseconds(1000));
  ASSERT_EQ(r.status, EMilpStatus::kOptimal);
  EXPECT_NEAR(r.objective, -21, 1e-9);
}

TEST(Milp, InfeasibleAndMalformedProgrammesAreToldApart) {
  SMilpProblem p;
  p.columns = {{0, 1, true, 1}};
  p.rows = {{2, kMilpInfinity, {{0, 1}}}};  // x >= 2 with x <= 1
  EXPECT_EQ(SolveMilp(p, std::chrono::milliseconds(1000)).status, EMilpStatus::kInfeasible);

  const SMilpProblem bad[] = {
      {{{2, 1, false, 0}}, {}},                              // lower above upper
      {{{0, 1, false, std::nan("")}}, {}},                   // no cost
      {{{0, 1, false, 0}}, {{0, 1, {{3, 1.0}}}}},            // no column 3
      {{{0, 1, false, 0}}, {{0, 1, {{0, kMilpInfinity}}}}},  // infinite coefficient
      {{}, {}},                                              // nothing to solve
  };
  for (const SMilpProblem& b : bad) {
    const SMilpResult r = SolveMilp(b, std::chrono::milliseconds(1000));
    EXPECT_EQ(r.status, EMilpStatus::kInvalid);
    EXPECT_TRUE(r.values.empty());
  }
}

// A market split problem (Cornuejols and Dawande): a few equalities over many binaries whose
// relaxations are all feasible; branch and bound cannot finish it in any reasonable time.
SMilpProblem MarketSplit(int rows, int cols) {
  SMilpProblem p;
  for (int j = 0; j < cols; ++j) p.columns.push_back({0, 1, true, 0});
  unsigned seed = 12345;
  for (int i = 0; i < rows; ++i) {
    SMilpRow row;
    double sum = 0;
    for (int j = 0; j < cols; ++j) {
      seed = seed * 1103515245u + 12345u;
      const double a = (seed >> 16) % 100;
      row.terms.push_back({j, a});
      sum += a;
    }
    row.lower = row.upper = std::floor(sum / 2);
    p.rows.push_back(row);
  }
  return p;
}

TEST(Milp, TheTimeLimitAndTheCancelFlagStopTheSearch) {
  const auto start = std::chrono::steady_clock::now();
  SMilpResult r = SolveMilp(MarketSplit(6, 50), std::chrono::milliseconds(100));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.status == EMilpStatus::kNoSolution || r.status == EMilpStatus::kFeasible);
  EXPECT_LT(took, std::chrono::seconds(5));

  std::atomic<bool> cancel{true};
  r = SolveMilp(MarketSplit(6, 50), std::chrono::milliseconds(60000), &cancel);
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.status == EMilpStatus::kNoSolution || r.status == EMilpStatus::kFeasible);

  // The node limit stops it the same way.
  SMilpProblem limited = MarketSplit(6, 50);
  limited.nodeLimit = 50;
  r = SolveMilp(limited, std::chrono::milliseconds(60000));
  EXPECT_TRUE(r.stopped);
}

}  // namespace
