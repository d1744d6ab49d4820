/*
 * Checks the survey table: its rows and their order, lookup by code, amounts scaled from 100 g,
 * and how it reads tab-separated text. The first two tests use the shared embedded table, the last
 * a small one of its own that it also searches by name.
 */
#include "food/usda_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/food_kinds.h"
#include "food/food_search_tables.h"
#include "food/food_table.h"

namespace {

TEST(UsdaTable, HoldsEveryFoodOfTheSurveyInCodeOrder) {
  const CUsdaTable& t = CUsdaTable::Instance();
  ASSERT_EQ(t.Count(), 7083u);
  // Strictly rising, so no code occurs twice.
  for (size_t i = 1; i < t.Count(); ++i) ASSERT_LT(t.Food(i - 1).code, t.Food(i).code);
  // Every built-in food comes from a row of the survey, with the same values.
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
    if (f == 0 || f == 100 || f == 300 || f == 567 || f == 690) continue;  // fixed records
    const SUsdaFood* food = t.FindCode(BuiltInFoodCode(f));
    ASSERT_NE(food, nullptr) << "food " << f;
    // Word 0 is left out, so word w of the record matches per100g[w - 1].
    for (int w = 1; w < kFoodRecordWords; ++w)
      EXPECT_EQ(food->per100g[w - 1], FoodTableWord(f, w)) << "food " << f << " word " << w;
  }
  EXPECT_EQ(t.FindCode(1), nullptr);
}

TEST(UsdaTable, AmountsOfAPortionAreRoundedToWholeUnits) {
  const SUsdaFood* milk = CUsdaTable::Instance().FindCode(11000000);
  ASSERT_NE(milk, nullptr);
  EXPECT_EQ(milk->name, "Milk, human");
  ASSERT_FALSE(milk->portions.empty());
  EXPECT_EQ(milk->portions[0], (SFoodPortion{"1 cup", 246}));
  // 246 g of 70 kcal, 1.03 g protein, 6.89 g carbohydrate, 4.38 g fat per 100 g ...
  const CNutrients a = UsdaAmounts(*milk, 246);
  // With a factor of 2.46, energy is 172.2, protein 2.53, carbohydrate 16.95 and fat 10.77, which
  // round to 172, 3, 17 and 11.
  const int32_t expected[kNutrientCount] = {246, 172, 3, 17, 11, 34, 42, 0, 125, 79};
  for (int i = 0; i < kNutrientCount; ++i) EXPECT_EQ(a[i], expected[i]) << "nutrient " << i;
  // A portion may weigh a fraction of a gram; cutting it off would give 30.
  EXPECT_EQ(UsdaAmounts(*milk, 30.8)[kWeight], 31);
}

TEST(UsdaTable, SkipsBadRowsAndIsSearchedByItsNames) {
  const CUsdaTable t(
      "food_code\tname\tportions\te\tp\tc\tf\tch\ts\tfi\tpo\tca\n"
      "1\tPineapple juice\t1 cup=250\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "2\tApple juice\t1 cup=248|1 fl oz=31\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "3\tshort row\t1 cup=1\t1\n"
      "x\tBad code\t\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "4\tApple, raw\t\t1\t2\t3\t4\t5\t6\t7\t8\t9\n");
  // The heading, the short row and the code "x" are dropped, which leaves codes 1, 2 and 4 at
  // positions 0, 1 and 2. The searches below answer in these positions.
  ASSERT_EQ(t.Count(), 3u);
  const CSearchTable search = SurveySearchTable(t, CFoodKinds(""));
  ASSERT_EQ(search.Count(), 3u);
  EXPECT_EQ(SearchTable(CFoodQuery("apple"), search), (std::vector<size_t>{2, 1, 0}));
  // "Apple, raw" has no juice in it; in "Pineapple juice" apple is only inside a word, so it comes
  // last.
  EXPECT_EQ(SearchTable(CFoodQuery("juice apple"), search), (std::vector<size_t>{1, 0}));
  EXPECT_TRUE(SearchTable(CFoodQuery("pear"), search).empty());
  EXPECT_TRUE(t.Food(2).portions.empty());
  // A bar parts one portion from the next.
  EXPECT_EQ(t.Food(1).portions.size(), 2u);
}

}  // namespace
