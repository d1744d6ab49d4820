/*
 * Checks the running nutrient totals of a day and the judgements drawn from them. Build computes
 * the totals per meal and for the day from scratch; the edit methods then adjust them by single
 * entries or whole meals without seeing the day, so the caller must pass the very food and grams
 * that were counted before. m_itemValues follows the entry last visited, changed or selected.
 * PercentOfRecommended and ViewShowsFatWarning turn such totals into a percentage, a color class
 * and a warning.
 */
#include "planner/nutrient_analysis.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "calc/intake_targets.h"
#include "food/food_compute.h"
#include "planner/analysis_values.h"
#include "support/food_indexes.h"

using orvanel::test::kBeefStroganoff;
using orvanel::test::kChocolateMilk;
using orvanel::test::kHumanMilk;
using orvanel::test::kVodka;

namespace {

// Appends in the order given, so the last pair of a meal is also its last entry, which matters to
// the checks on m_itemValues.
CDay DayOf(std::initializer_list<std::pair<int, CFood>> entries) {
  CDay d;
  for (const auto& [m, f] : entries) d.Meal(m).Append(f);
  return d;
}

TEST(NutrientAnalysis, BuildWalksTheDayAndLeavesTheLastEntry) {
  const CDay day =
      DayOf({{0, CFood(kHumanMilk, 246)}, {0, CFood(kBeefStroganoff, 50)}, {4, CFood(kVodka, 42)}});
  CNutrientAnalysis a(RunningSession().PersonalFoods());
  a.m_dayTotal.SetAll(7);  // stale values from before must not survive
  a.Build(day);
  EXPECT_EQ(a.m_mealTotal[0],
            CNutrients(ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246))
                .Add(ComputeFoodNutrients(RunningSession().PersonalFoods(), kBeefStroganoff, 50)));
  EXPECT_EQ(a.m_mealTotal[4], ComputeFoodNutrients(RunningSession().PersonalFoods(), kVodka, 42));
  EXPECT_EQ(a.m_mealTotal[1], CNutrients());
  EXPECT_EQ(a.m_dayTotal, CNutrients(a.m_mealTotal[0]).Add(a.m_mealTotal[4]));
  // The vodka in meal 4 is the last entry in meal order, so its values are the ones left behind.
  EXPECT_EQ(a.m_itemValues, ComputeFoodNutrients(RunningSession().PersonalFoods(), kVodka, 42));

  // With no entry to overwrite them, the vodka's item values must be cleared by Build itself.
  a.Build(CDay());
  EXPECT_EQ(a.m_itemValues, CNutrients());
  EXPECT_EQ(a.m_dayTotal, CNutrients());
}

TEST(NutrientAnalysis, EditsAddAndSubtractOneEntry) {
  CDay day = DayOf({{2, CFood(kBeefStroganoff, 80)}});
  CNutrientAnalysis a(RunningSession().PersonalFoods());
  a.Build(day);
  // A copy serves as the snapshot that the totals must return to.
  const CNutrientAnalysis before = a;

  // Add one serving of human milk (246 g), then delete it: the totals come back exactly.
  const CNutrients added = a.AddFood(2, 0);
  // The values returned carry the serving's weight, and the matching entry is built from it: food
  // 0 is human milk, one cup of 246 g.
  EXPECT_EQ(added[kWeight], 246);
  CFood entry(0, static_cast<uint16_t>(added[kWeight]));
  EXPECT_EQ(a.m_dayTotal, CNutrients(before.m_dayTotal).Add(added));
  a.DeleteEntry(2, entry);
  EXPECT_EQ(a.m_mealTotal[2], before.m_mealTotal[2]);
  EXPECT_EQ(a.m_dayTotal, before.m_dayTotal);

  // 246 g to 100 g: the day total moves by the difference of the two values, each
  // truncated on its own.
  a.AddFood(2, 0);
  const CNutrients at246 = a.m_dayTotal;
  // The entry must still hold its old 246 g here, since that value is taken off the totals; the
  // call also writes the new grams into it.
  a.ChangeGrams(2, entry, 100);
  EXPECT_EQ(entry.Grams(), 100);
  CNutrients want = at246;
  want.Subtract(ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246))
      .Add(ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100));
  EXPECT_EQ(a.m_dayTotal, want);
  EXPECT_EQ(a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100));

  // Selecting changes no total.
  const CNutrients total = a.m_dayTotal;
  a.SelectEntry(CFood(kBeefStroganoff, 80));
  EXPECT_EQ(a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kBeefStroganoff, 80));
  EXPECT_EQ(a.m_dayTotal, total);
}

TEST(NutrientAnalysis, ClearAndPasteMeal) {
  CNutrientAnalysis a(RunningSession().PersonalFoods());
  a.Build(DayOf({{1, CFood(kHumanMilk, 100)}, {3, CFood(kChocolateMilk, 60)}}));
  const CNutrients meal3 = a.m_mealTotal[3];
  a.ClearMeal(1);
  EXPECT_EQ(a.m_mealTotal[1], CNutrients());
  EXPECT_EQ(a.m_dayTotal, meal3);

  const std::vector<CFood> clip = {CFood(kHumanMilk, 100), CFood(kVodka, 42)};
  a.PasteEntries(1, clip);
  // Pasting adds to what the meal holds, so a second paste doubles it and does not replace the
  // first.
  a.PasteEntries(1, clip);
  CNutrients once = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100);
  once.Add(ComputeFoodNutrients(RunningSession().PersonalFoods(), kVodka, 42));
  EXPECT_EQ(a.m_mealTotal[1], CNutrients(once).Add(once));
  EXPECT_EQ(a.m_dayTotal, CNutrients(meal3).Add(once).Add(once));
}

// Low belongs to the range and high does not: 100 is within 100 to 200, 200 is above. Far above
// starts a quarter over high, in whole numbers: 200 gives 250, and 9 gives 11.25, cut to 11, so 11
// is far above while 10 is not. The recommendation of 1000 has no part in the class.
TEST(PercentOfRecommended, ColorClassesAtTheBounds) {
  const struct {
    int32_t d, low, high;
    EIntakeClass want;
  } cases[] = {
      {99, 100, 200, EIntakeClass::kBelow},   {100, 100, 200, EIntakeClass::kWithin},
      {199, 100, 200, EIntakeClass::kWithin}, {200, 100, 200, EIntakeClass::kAbove},
      {249, 100, 200, EIntakeClass::kAbove},  {250, 100, 200, EIntakeClass::kFarAbove},
      {0, 1, 9999, EIntakeClass::kBelow},     {1, 1, 9999, EIntakeClass::kWithin},
      {9998, 1, 9999, EIntakeClass::kWithin}, {-5, -2, 10, EIntakeClass::kBelow},
      {11, 4, 9, EIntakeClass::kFarAbove},    {10, 4, 9, EIntakeClass::kAbove},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentOfRecommended(c.d, 1000, c.low, c.high).intakeClass, c.want)
        << c.d << " in " << c.low << ".." << c.high;
  }
  EXPECT_EQ(IntakeClassRgb(EIntakeClass::kBelow), 0xFFFF00u);
  EXPECT_EQ(IntakeClassRgb(EIntakeClass::kWithin), 0x00FF00u);
  EXPECT_EQ(IntakeClassRgb(EIntakeClass::kAbove), 0xFF00FFu);
  EXPECT_EQ(IntakeClassRgb(EIntakeClass::kFarAbove), 0xFF0000u);
}

TEST(PercentOfRecommended, WholePercentTruncatedAndZeroForNoRecommendation) {
  // The hundredfold is divided, not the plain amount: 1 of 3 is 100 / 3 = 33, where 1 / 3 would
  // already be 0. A recommendation of 0 gives 0 percent without a division.
  const struct {
    int32_t d, rec, pct;
  } cases[] = {{2650, 2650, 100}, {6625, 2650, 250}, {1, 3, 33}, {500, 0, 0}, {-7, 2, -350}};
  for (const auto& c : cases) {
    EXPECT_EQ(PercentOfRecommended(c.d, c.rec, 1, 9999).pct, c.pct) << c.d << "/" << c.rec;
  }
  // Against the intake targets of a day.
  CNutrientAnalysis a{RunningSession().PersonalFoods()};
  a.m_dayTotal[kSodium] = 1200;
  CIntakeTargets targets;
  CNutrients recommended;
  recommended[kSodium] = 2400;
  targets.SetRecommended(recommended);
  targets.SetPreferredRow(kSodium, 500, 2400);
  // The two results have separate sources: 1200 of the recommended 2400 is 50 percent, while the
  // class comes from the preferred range, 500 to 2400.
  const SPercentOfRecommended p = PercentOfRecommended(a, targets, kSodium);
  EXPECT_EQ(p.pct, 50);
  EXPECT_EQ(p.intakeClass, EIntakeClass::kWithin);
}

TEST(ViewFatWarning, AtOrAboveTheLevelUnlikeThePrintout) {
  CNutrients at30;
  at30[kEnergy] = 300;
  at30[kProtein] = 5;
  at30[kTotalFat] = 10;  // 10 * 900 / 300 = 30 %
  ASSERT_EQ(at30.PercentFromFat(), 30);
  EXPECT_TRUE(ViewShowsFatWarning(at30, 30));
  RunningSession().FatWarningLevel().Set(30);
  EXPECT_FALSE(at30.FatWarning(
      RunningSession().FatWarningLevel().Percent()));  // the printout's mark needs more than 30

  CNutrients at29 = at30;
  // 10 * 900 / 310 is 29.03, truncated to 29, so the slightly higher energy takes the same fat
  // just under the level.
  at29[kEnergy] = 310;
  ASSERT_EQ(at29.PercentFromFat(), 29);
  EXPECT_FALSE(ViewShowsFatWarning(at29, 30));
}

}  // namespace
