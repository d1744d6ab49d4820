/*
 * Drives the food suggestion dialog without showing it, over the running session's personal foods.
 * A context gives it the day's totals, the intake ranges and a callback that receives the foods
 * when the user eats them. The tests compare the suggestion with the tables, with the callback's
 * foods and with the candidates left after exclusions.
 */
#include "suggest/ui/suggest_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "app/session.h"
#include "calc/intake_preference.h"
#include "calc/recommended_intake.h"
#include "day/day.h"
#include "food/food_names.h"
#include "support/food_indexes.h"

using orvanel::test::kBaconGrease;
using orvanel::test::kPopcorn;
using orvanel::test::kWholeMilk;

namespace {

SSuggestContext Evening(CDay* day, std::vector<CFood>* eaten) {
  day->Meal(0).Append(CFood(kWholeMilk, 244));
  day->Meal(2).Append(CFood(kPopcorn, 0));
  day->Meal(4).Append(CFood(kBaconGrease, 0));
  SSuggestContext c;
  c.dayTotal = day->Totals(RunningSession().PersonalFoods());
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &c.low, &c.high);
  // Captures the pointer, so the caller's vector must outlive the dialog.
  c.eat = [eaten](const std::vector<CFood>& e) { *eaten = e; };
  return c;
}

TEST(SuggestFoodsDialog, IEatAddsWhatItShowsAndTheTotalsFollow) {
  CDay day;
  std::vector<CFood> eaten;
  CSuggestFoodsDlg dlg(RunningSession().PersonalFoods(), Evening(&day, &eaten));
  const SSuggestion& s = dlg.Suggestion();
  ASSERT_FALSE(s.shortBefore.empty());
  ASSERT_FALSE(s.foods.empty());
  EXPECT_EQ(dlg.SuggestionTable()->rowCount(), static_cast<int>(s.foods.size()));
  // Rows are indexed by nutrient; column 2 holds the total with the suggestion added.
  EXPECT_EQ(dlg.ChangeTable()->item(kFiber, 2)->text(), QString::number(s.total[kFiber]));
  EXPECT_FALSE(dlg.Verdict()->text().isEmpty());

  dlg.Eat();
  ASSERT_EQ(eaten.size(), s.foods.size());
  for (const CFood& f : eaten) day.Meal(5).Append(f);
  // Compared exactly: the promised total must equal what the day computes from the same entries,
  // with no rounding drift.
  EXPECT_EQ(day.Totals(RunningSession().PersonalFoods()), s.total);
}

TEST(SuggestFoodsDialog, ExcludedFoodsAndGroupsAreNotSuggested) {
  CDay day;
  std::vector<CFood> eaten;
  CSuggestFoodsDlg dlg(RunningSession().PersonalFoods(), Evening(&day, &eaten));
  ASSERT_FALSE(dlg.Suggestion().foods.empty());
  // The key is copied first, because indexes into Foods() hold only for the current suggestion.
  const uint32_t first = dlg.Foods()[dlg.Suggestion().foods[0].food].key;
  dlg.ExcludeRow(0);
  for (const SSuggestedFood& f : dlg.Suggestion().foods) EXPECT_NE(dlg.Foods()[f.food].key, first);

  const int group =
      GroupOfFood(static_cast<uint16_t>(dlg.Foods()[dlg.Suggestion().foods[0].food].key));
  dlg.SetGroupIncluded(group, false);
  // Checks the candidates themselves, not just the foods picked from them.
  for (const SSuggestFood& f : dlg.Foods())
    EXPECT_NE(GroupOfFood(static_cast<uint16_t>(f.key)), group);
}

TEST(SuggestFoodsDialog, ADayInRangeGetsNothingToEat) {
  SSuggestContext c;
  // With lows of 0, an empty day is short of nothing.
  for (int n = 1; n < kNutrientCount; ++n) {
    c.low[n] = 0;
    c.high[n] = 9999;
  }
  bool called = false;
  c.eat = [&](const std::vector<CFood>&) { called = true; };
  CSuggestFoodsDlg dlg(RunningSession().PersonalFoods(), c);
  EXPECT_TRUE(dlg.Suggestion().foods.empty());
  dlg.Eat();
  // Eating an empty suggestion must not reach the callback.
  EXPECT_FALSE(called);
}

}  // namespace
