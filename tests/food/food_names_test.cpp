/*
 * Checks how a food index becomes its "index;name[serving" text and is read back, and how the
 * built-in foods divide into groups. The name tests go through the running session's personal
 * foods and expect none to be loaded, so a test that opens a file there has to close it again.
 */
#include "food/food_names.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "food/food_table.h"

namespace {

TEST(FoodNames, BuiltInNamesAndTheirIndexes) {
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 0), "0;Milk, human[1 cup");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 300),
            "300;Popcorn, air-popped (no butter or no oil added)[1 cup, popped");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 690), "690;Vodka[1 jigger");
  for (uint16_t f : {0, 100, 300, 567, 690})
    EXPECT_EQ(IndexOfNameText(FoodName(RunningSession().PersonalFoods(), f)), f);
  EXPECT_EQ(IndexOfNameText("9999;Name missing from database!"), 9999);
  EXPECT_EQ(IndexOfNameText("65535;x"), 65535);
  // 70000 does not fit a 16-bit index, so it gives the missing marker instead of wrapping around
  // to 4464.
  EXPECT_EQ(IndexOfNameText("70000;x"), kMissingFoodIndex);
}

TEST(FoodNames, NoPersonalFoodsMeansDeleted) {
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 691),
            "9999;Food has been deleted from personal database!");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 65535),
            "9999;Food has been deleted from personal database!");
}

TEST(FoodGroups, CoverTheTableInOrder) {
  int next = 0, empty = 0;
  for (int g = 0; g < kFoodGroupCount; ++g) {
    EXPECT_EQ(FoodGroup(g).first, next) << g;
    next += FoodGroup(g).count;
    empty += FoodGroup(g).count == 0;
    EXPECT_FALSE(FoodGroupName(g).empty()) << g;
  }
  EXPECT_EQ(next, kBuiltInFoodCount);
  // Groups 30 and 38 hold no foods but keep their numbers, which is why food 399 is in group 29
  // and food 400 in group 31.
  EXPECT_EQ(empty, 2);
}

TEST(FoodGroups, GroupOfAFood) {
  const struct {
    uint16_t food;
    int group;
  } cases[] = {{0, 0},    {6, 0},    {7, 1},    {399, 29}, {400, 31}, {404, 31}, {405, 32},
               {498, 37}, {499, 39}, {670, 50}, {690, 50}, {691, -1}, {9999, -1}};
  for (const auto& c : cases) EXPECT_EQ(GroupOfFood(c.food), c.group) << c.food;
  EXPECT_EQ(FoodGroupName(31), "GRAIN MIXTURES, Soups");
  EXPECT_EQ(FoodGroupName(0), "MILK, Milk Drinks");
  EXPECT_EQ(FoodGroupName(50), "BEVERAGES, alcoholic");
  EXPECT_EQ(FoodGroupName(51), "");
}

}  // namespace
