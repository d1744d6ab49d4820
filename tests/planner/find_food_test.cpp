/*
 * Checks the search for the entry of a day with the lowest or highest amount of a nutrient.
 * FindMenuClosed puts the mode into an SFindState, and FindFood searches the day under it and
 * remembers there the meal it found. Repeated calls thus step through meals that tie, which works
 * only if the same state is passed on from call to call.
 */
#include "planner/find_food.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "day/day.h"
#include "food/food_compute.h"
#include "support/food_indexes.h"

using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;
using orvanel::test::kVodka;

namespace {

// Flattens a result to meal and position so that one comparison checks both. Nothing found becomes
// {-9, 0}, a meal no test expects, so a missing entry fails the comparison and is not
// dereferenced.
std::pair<int, size_t> At(const std::optional<SFoundEntry>& e) {
  return e ? std::pair<int, size_t>{e->meal, e->pos} : std::pair<int, size_t>{-9, 0};
}

TEST(FindFood, EmptyDayFindsNothingAndKeepsTheCycle) {
  CDay day;
  SFindState f;
  EXPECT_FALSE(FindFood(RunningSession().PersonalFoods(), day, kSodium, f));
  // -1 means no meal found yet; a search without a result must not move the cycle.
  EXPECT_EQ(f.lastFoundMeal, -1);
}

TEST(FindFood, EqualValuesInOneMealFindTheFirstEveryTime) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 500));
  day.Meal(0).Append(CFood(kVodka, 42));
  day.Meal(0).Append(CFood(kVodka, 42));
  SFindState f;
  FindMenuClosed(f, kFindLowest);
  // The remembered meal 0 must not push later calls on to the equal entry at position 2.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
              (std::pair<int, size_t>{0, 1}));
}

TEST(FindFood, EqualValuesInTwoMealsAreFoundInTurn) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(0).Append(CFood(kVodka, 42));
  day.Meal(2).Append(CFood(kBeefStroganoff, 256));
  day.Meal(4).Append(CFood(kHumanMilk, 100));
  day.Meal(4).Append(CFood(kVodka, 42));
  SFindState f;
  FindMenuClosed(f, kFindLowest);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{0, 1}));
  // The search resumes behind the last found meal: meal 4 ties with meal 0 and comes next, then it
  // wraps round to 0.
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{4, 1}));
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{0, 1}));
  // Another nutrient under the same mode keeps cycling from the last found meal.
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kCholesterol, f)),
            (std::pair<int, size_t>{4, 1}));
}

TEST(FindFood, ChangingTheModeRestartsAtBreakfast) {
  CDay day;
  day.Meal(0).Append(CFood(kBeefStroganoff, 256));
  day.Meal(2).Append(CFood(kBeefStroganoff, 256));
  day.Meal(3).Append(CFood(kVodka, 42));
  SFindState f;
  FindMenuClosed(f, kFindHighest);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{0, 0}));
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{2, 0}));
  FindMenuClosed(f, kFindHighest);  // same mode: the cycle goes on
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{0, 0}));
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{2, 0}));
  FindMenuClosed(f, kFindLowest);
  // The reset is read from the field because the next search cannot show it: meal 3 holds the
  // single lowest entry and is found from any starting meal.
  EXPECT_EQ(f.lastFoundMeal, -1);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{3, 0}));
  FindMenuClosed(f, kFindHighest);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kSodium, f)),
            (std::pair<int, size_t>{0, 0}));
}

TEST(FindFood, ComparesWholeEntriesNotPer100Grams) {
  // Per 100 g milk is lower in energy than beef stroganoff; 1000 g of it is not.
  ASSERT_LT(ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100)[kEnergy],
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kBeefStroganoff, 100)[kEnergy]);
  CDay day;
  // At 171 kcal per 246 g, 1000 g of human milk holds about 695 kcal; 10 g of stroganoff could not
  // pass 90 even as pure fat.
  day.Meal(1).Append(CFood(kBeefStroganoff, 10));
  day.Meal(1).Append(CFood(kHumanMilk, 1000));
  SFindState f;
  FindMenuClosed(f, kFindHighest);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kEnergy, f)),
            (std::pair<int, size_t>{1, 1}));
  FindMenuClosed(f, kFindLowest);
  EXPECT_EQ(At(FindFood(RunningSession().PersonalFoods(), day, kEnergy, f)),
            (std::pair<int, size_t>{1, 0}));
}

}  // namespace
