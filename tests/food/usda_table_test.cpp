#include "food/usda_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/food_rank.h"
#include "food/food_table.h"

namespace {

TEST(FoodRank, WordStartsComeBeforeOtherMatches) {
  struct Case {
    const char* query;
    std::vector<std::string> names;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      // "Pineapple" holds "apple" inside a word: after the names where a word starts so;
      // a name that begins with the query comes first of all.
      {"apple", {"Pineapple juice", "Candy apple", "Apple, raw", "Grape"}, {2, 1, 0}},
      // Every word must match; each word may start a word anywhere in the name.
      {"juice orange", {"Orange juice", "Orange, raw", "Juice of an orange"}, {2, 0}},
      {"ORANGE Jui", {"orange juice", "Blood orange"}, {0}},
      // One word starting and one inside makes the whole name an inside match.
      {"milk nut", {"Coconut milk", "Milk, nut based", "Nutmeg"}, {1, 0}},
      {"  ", {"Anything"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lower;
    for (const auto& n : c.names) lower.push_back(LowerAscii(n));
    EXPECT_EQ(CFoodRank(c.query).Order(lower), c.order) << c.query;
  }
  EXPECT_EQ(CFoodRank("apple").Rank("Pineapple"), CFoodRank::kInside);
  EXPECT_EQ(CFoodRank("apple").Rank("Apple-cinnamon"), CFoodRank::kNameStarts);
  EXPECT_EQ(CFoodRank("apple").Rank("Candy apple-cinnamon"), CFoodRank::kWordStarts);
  EXPECT_EQ(CFoodRank("pear").Rank("Apple"), CFoodRank::kNoMatch);
}

TEST(FoodRank, LimitKeepsTheBestMatches) {
  const std::vector<std::string> lower = {"pineapple", "apple a",     "crabapple",
                                          "apple b",   "candy apple", "apple c"};
  EXPECT_EQ(CFoodRank("apple").Order(lower, 2), (std::vector<size_t>{1, 3}));
  EXPECT_EQ(CFoodRank("apple").Order(lower, 5), (std::vector<size_t>{1, 3, 5, 4, 0}));
}

TEST(UsdaTable, HoldsEveryFoodOfTheSurveyInCodeOrder) {
  const CUsdaTable& t = CUsdaTable::Instance();
  ASSERT_EQ(t.Count(), 7083u);
  for (size_t i = 1; i < t.Count(); ++i) ASSERT_LT(t.Food(i - 1).code, t.Food(i).code);
  // Every built-in food comes from a row of the survey, with the same values.
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
    if (f == 0 || f == 100 || f == 300 || f == 567 || f == 690) continue;  // fixed records
    const SUsdaFood* food = t.FindCode(BuiltInFoodCode(f));
    ASSERT_NE(food, nullptr) << "food " << f;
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
  const int32_t expected[kNutrientCount] = {246, 172, 3, 17, 11, 34, 42, 0, 125, 79};
  for (int i = 0; i < kNutrientCount; ++i) EXPECT_EQ(a[i], expected[i]) << "nutrient " << i;
  EXPECT_EQ(UsdaAmounts(*milk, 30.8)[kWeight], 31);
}

TEST(UsdaTable, SearchRanksAndSkipsBadRows) {
  const CUsdaTable t(
      "food_code\tname\tportions\te\tp\tc\tf\tch\ts\tfi\tpo\tca\n"
      "1\tPineapple juice\t1 cup=250\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "2\tApple juice\t1 cup=248|1 fl oz=31\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "3\tshort row\t1 cup=1\t1\n"
      "x\tBad code\t\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
      "4\tApple, raw\t\t1\t2\t3\t4\t5\t6\t7\t8\t9\n");
  ASSERT_EQ(t.Count(), 3u);
  EXPECT_EQ(t.Search("apple"), (std::vector<size_t>{1, 2, 0}));
  EXPECT_EQ(t.Search("juice"), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(t.Search("apple juice"), (std::vector<size_t>{1, 0}));
  EXPECT_TRUE(t.Search("pear").empty());
  EXPECT_TRUE(t.Food(2).portions.empty());
  EXPECT_EQ(t.Food(1).portions.size(), 2u);
}

}  // namespace
