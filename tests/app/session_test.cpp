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
  ViewState().sortAscending = true;
  MealClipboard().push_back(CFood(kReducedFatMilk, 100));
  SetFatWarningLevel(45);
  RecommendedIntake()[1] = 2000;
  CurrentCaloricValue() = 120;
  {
    CSession inner;
    EXPECT_EQ(&ViewState(), &inner.ViewState());
    EXPECT_EQ(&CProfile::Instance(), &inner.Profile());
    EXPECT_EQ(&CPersonalFoods::Instance(), &inner.PersonalFoods());
    EXPECT_FALSE(ViewState().sortAscending);
    EXPECT_TRUE(MealClipboard().empty());
    EXPECT_EQ(FatWarningLevel(), 30);
    EXPECT_EQ(RecommendedIntake()[1], 0);
    EXPECT_EQ(CurrentCaloricValue(), -1);
    SetFatWarningLevel(10);
  }
  EXPECT_TRUE(ViewState().sortAscending);
  EXPECT_EQ(MealClipboard().size(), 1u);
  EXPECT_EQ(FatWarningLevel(), 45);
  EXPECT_EQ(RecommendedIntake()[1], 2000);
  EXPECT_EQ(CurrentCaloricValue(), 120);
}
