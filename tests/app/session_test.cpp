
/*
 * Checks that sessions nest: the innermost one is what RunningSession gives, and the one around it
 * returns with its state when the inner one ends.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include "food/nutrients.h"
#include "planner/meal_clipboard.h"
#include "planner/view_state.h"
#include "support/food_indexes.h"

using orvanel::test::kReducedFatMilk;

// A session made inside the running one starts from a fresh run and leaves the running
// one as it was: the state a test changes never reaches the next.
TEST(Session, ANewSessionStartsFreshAndTheRunningOneComesBack) {
  // Every value set here differs from the fresh one expected below, such as 45 against 30 percent,
  // so state leaking into the inner session would show.
  RunningSession().ViewState().sortAscending = true;
  RunningSession().MealClipboard().Copy({CFood(kReducedFatMilk, 100)});
  RunningSession().FatWarningLevel().Set(45);
  CNutrients recommended;
  recommended[1] = 2000;
  RunningSession().IntakeTargets().SetRecommended(recommended);
  RunningSession().AnalysisValues().SetCurrentCaloricValue(120);
  {
    CSession inner;
    // Comparing addresses proves these are the inner session's own objects, not copies with equal
    // values.
    EXPECT_EQ(&RunningSession().ViewState(), &inner.ViewState());
    EXPECT_EQ(&RunningSession().Profile(), &inner.Profile());
    EXPECT_EQ(&RunningSession().PersonalFoods(), &inner.PersonalFoods());
    EXPECT_FALSE(RunningSession().ViewState().sortAscending);
    EXPECT_TRUE(RunningSession().MealClipboard().Empty());
    EXPECT_EQ(RunningSession().FatWarningLevel().Percent(), 30);
    EXPECT_EQ(RunningSession().IntakeTargets().Recommended()[1], 0);
    EXPECT_EQ(RunningSession().AnalysisValues().CurrentCaloricValue(), -1);
    // Written in the inner session only; the outer one must still read 45, not 10, after the
    // block.
    RunningSession().FatWarningLevel().Set(10);
  }
  EXPECT_TRUE(RunningSession().ViewState().sortAscending);
  EXPECT_EQ(RunningSession().MealClipboard().Entries().size(), 1u);
  EXPECT_EQ(RunningSession().FatWarningLevel().Percent(), 45);
  EXPECT_EQ(RunningSession().IntakeTargets().Recommended()[1], 2000);
  EXPECT_EQ(RunningSession().AnalysisValues().CurrentCaloricValue(), 120);
}
