/*
 * Fills days and meals in memory, then checks their order, counts and nutrient sums. A day holds
 * numbered meals, a meal holds food entries, and totals run upward from entry to meal to day.
 * Expected sums are built entry by entry with ComputeFoodNutrients, so the tests check the adding
 * and not the nutrient figures.
 */
#include "day/day.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "food/food_compute.h"
#include "support/food_indexes.h"

using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;

TEST(DayModel, EmptyMealAndDayTotalToZeros) {
  CDay day;
  for (int m = 0; m < kMealCount; ++m)
    EXPECT_EQ(day.Meal(m).Totals(RunningSession().PersonalFoods()), CNutrients()) << m;
  EXPECT_EQ(day.Totals(RunningSession().PersonalFoods()), CNutrients());
  EXPECT_EQ(day.Totals(RunningSession().PersonalFoods())[kWeight], 0);
}

TEST(DayModel, MealAndDayTotalsAddTheEntries) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(0).Append(CFood(kBeefStroganoff, 0));  // 0 g: one serving
  day.Meal(5).Append(CFood(9999, 10));
  CNutrients breakfast = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246);
  breakfast.Add(ComputeFoodNutrients(RunningSession().PersonalFoods(), kBeefStroganoff, 0));
  EXPECT_EQ(day.Meal(0).Totals(RunningSession().PersonalFoods()), breakfast);
  // The second entry was given as 0 g but adds 256, the weight of its serving, giving 502.
  EXPECT_EQ(day.Meal(0).Totals(RunningSession().PersonalFoods())[kWeight], 246 + 256);
  CNutrients all = breakfast;
  all.Add(ComputeFoodNutrients(RunningSession().PersonalFoods(), 9999, 10));
  EXPECT_EQ(day.Totals(RunningSession().PersonalFoods()), all);
  EXPECT_EQ(day.EntryCount(), 3u);
}

TEST(DayModel, EntriesKeepTheirOrderAndDefaults) {
  EXPECT_EQ(CFood(), CFood(0, 100));
  CMeal meal;
  meal.Append(CFood(1, 1));
  meal.Append(CFood(3, 3));
  meal.Insert(1, CFood(2, 2));
  // With three entries present, index 99 lies past the end and the food lands last, as entry 4.
  meal.Insert(99, CFood(4, 4));
  ASSERT_EQ(meal.Count(), 4u);
  for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(meal.At(i), CFood(i + 1, i + 1));
  meal.RemoveAt(0);
  // Three entries remain here, so index 10 names none and must leave the first one alone.
  meal.RemoveAt(10);
  EXPECT_EQ(meal.At(0), CFood(2, 2));
  meal.RemoveAll();
  EXPECT_TRUE(meal.Empty());
}

TEST(DayModel, MealTitles) {
  const char* titles[] = {"BREAKFAST",         "SNACK - Morning", "LUNCH",
                          "SNACK - Afternoon", "DINNER",          "SNACK - Evening"};
  for (int m = 0; m < kMealCount; ++m) EXPECT_EQ(MealTitle(m), titles[m]);
}
