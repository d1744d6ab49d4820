#include "quality/hei.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

CNutrientTotals Totals(std::initializer_list<std::pair<CNutrientId, double>> values) {
  CNutrientAmounts a;
  for (const auto& [id, v] : values) a.Set(id, v);
  CNutrientTotals t;
  t.Add(a);
  return t;
}

using Id = CNutrientId;

// A day of 2,000 kcal, each component worked by hand (densities per 1,000 kcal).
CNutrientTotals WorkedDay() {
  return Totals({{Id::Of("energy"), 2000},
                 {Id::Of("f_total"), 1.2},  // 0.6 of 0.8: 3.75 of 5
                 {Id::Of("f_juice"), 0.6},  // whole fruit 0.6, 0.3 of 0.4: 3.75
                 {Id::Of("v_total"), 1.8},
                 {Id::Of("v_legumes"), 0.4},  // vegetables 2.2, 1.1: 5
                 {Id::Of("v_drkgr"), 0.1},    // greens and beans 0.5, 0.25 of 0.2: 5
                 {Id::Of("g_whole"), 1.5},    // 0.75 of 1.5: 5 of 10
                 {Id::Of("d_total"), 1.3},    // 0.65 of 1.3: 5 of 10
                 {Id::Of("pf_total"), 4},
                 {Id::Of("pf_legumes"), 1},  // protein foods 5, 2.5: 5
                 {Id::Of("pf_seafd_hi"), 0.2},
                 {Id::Of("pf_seafd_low"), 0.1},
                 {Id::Of("pf_nutsds"), 0.3},  // with legumes 1.6, 0.8: 5
                 {Id::Of("fatty_acids_total_monounsaturated"), 25},
                 {Id::Of("fatty_acids_total_polyunsaturated"), 15},
                 // (25 + 15) / 20 = 2.0: 10 x (2.0 - 1.2) / 1.3; 180 kcal, 9 %: 10 x 7 / 8
                 {Id::Of("fatty_acids_total_saturated"), 20},
                 {Id::Of("g_refined"), 6},      // 3.0: 10 x (4.3 - 3.0) / 2.5 = 5.2
                 {Id::Of("sodium"), 3100},      // 1.55 g: 10 x (2.0 - 1.55) / 0.9 = 5
                 {Id::Of("add_sugars"), 10}});  // 42 g, 168 kcal, 8.4 %: 10 x 17.6 / 19.5
}

TEST(Hei, ScoresEachComponentOfAWorkedDay) {
  const auto score = ScoreHei(WorkedDay());
  ASSERT_TRUE(score);
  const double expected[kHeiComponentCount] = {
      3.75, 3.75, 5, 5, 5, 5, 5, 5, 10 * 0.8 / 1.3, 5.2, 5, 10 * 17.6 / 19.5, 8.75};
  double total = 0;
  for (int i = 0; i < kHeiComponentCount; ++i) {
    EXPECT_NEAR(score->components[static_cast<size_t>(i)].score, expected[i], 1e-9) << i;
    total += expected[i];
  }
  EXPECT_NEAR(score->total, total, 1e-9);
  EXPECT_NEAR(score->total, 71.63, 0.005);
  const auto& sugars = score->components[static_cast<size_t>(EHeiComponent::kAddedSugars)];
  EXPECT_NEAR(sugars.amount, 42, 1e-9);
  EXPECT_NEAR(sugars.density, 8.4, 1e-9);
}

TEST(Hei, TheChangesThatWouldRaiseTheScoreMost) {
  const auto changes = HeiBestChanges(*ScoreHei(WorkedDay()));
  ASSERT_EQ(changes.size(), 3u);
  // Three components each 5 points short; in the index's order.
  EXPECT_EQ(changes[0].component, EHeiComponent::kWholeGrains);
  EXPECT_NEAR(changes[0].amount, 1.5, 1e-9);  // 3.0 oz eq would score full
  EXPECT_TRUE(changes[0].more);
  EXPECT_EQ(changes[1].component, EHeiComponent::kDairy);
  EXPECT_NEAR(changes[1].amount, 1.3, 1e-9);
  EXPECT_EQ(changes[2].component, EHeiComponent::kSodium);
  EXPECT_NEAR(changes[2].amount, 900, 1e-9);  // 2,200 mg at 2,000 kcal
  EXPECT_FALSE(changes[2].more);
  EXPECT_NEAR(changes[2].gain, 5, 1e-9);
  EXPECT_EQ(HeiBestChanges(*ScoreHei(WorkedDay()), 1).size(), 1u);
}

TEST(Hei, EdgesOfTheMethod) {
  // No energy, no score: neither 0 nor 100.
  EXPECT_FALSE(ScoreHei(CNutrientTotals()));
  EXPECT_FALSE(ScoreHei(Totals({{Id::Of("energy"), 0}, {Id::Of("f_total"), 2}})));
  // A day of fruit only: no fat of any kind is the best fatty acid ratio, and no sodium,
  // refined grains, added sugars or saturated fat score full too.
  const auto fruit = ScoreHei(Totals({{Id::Of("energy"), 100}, {Id::Of("f_total"), 1}}));
  ASSERT_TRUE(fruit);
  EXPECT_DOUBLE_EQ(fruit->components[static_cast<size_t>(EHeiComponent::kFattyAcids)].score, 10);
  EXPECT_DOUBLE_EQ(fruit->total, 5 + 5 + 10 + 10 + 10 + 10 + 10);
  // At or beyond the standard for none, a moderation component scores 0, never below.
  const auto salty = ScoreHei(Totals({{Id::Of("energy"), 1000},
                                      {Id::Of("sodium"), 5000},
                                      {Id::Of("fatty_acids_total_saturated"), 10},
                                      {Id::Of("fatty_acids_total_monounsaturated"), 12}}));
  ASSERT_TRUE(salty);
  EXPECT_DOUBLE_EQ(salty->components[static_cast<size_t>(EHeiComponent::kSodium)].score, 0);
  EXPECT_DOUBLE_EQ(salty->components[static_cast<size_t>(EHeiComponent::kFattyAcids)].score, 0);
  EXPECT_DOUBLE_EQ(salty->components[static_cast<size_t>(EHeiComponent::kSaturatedFats)].score,
                   10 * (16 - 9.0) / 8);
}

// A range scores its summed foods: two days of 1,000 kcal, one with 2.6 cups of dairy and
// one with none, score dairy 10 together (1.3 per 1,000 kcal), not the mean of 10 and 0.
TEST(Hei, ARangeScoresItsSummedFoods) {
  CNutrientTotals both = Totals({{Id::Of("energy"), 1000}, {Id::Of("d_total"), 2.6}});
  const CNutrientTotals other = Totals({{Id::Of("energy"), 1000}, {Id::Of("d_total"), 0}});
  EXPECT_DOUBLE_EQ(ScoreHei(other)->components[5].score, 0);
  both.Add(other);
  EXPECT_DOUBLE_EQ(ScoreHei(both)->components[static_cast<size_t>(EHeiComponent::kDairy)].score,
                   10);
  EXPECT_EQ(ScoreHei(both)->foods, 2u);
}

}  // namespace
