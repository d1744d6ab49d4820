/*
 * Checks the list of portions a food can be measured in, for built-in foods, for personal foods
 * and for the text field that portions are parsed from. Built-in foods are held against the food
 * table's own serving weights and names. Personal foods are read through the running session,
 * which the test fills from a temporary file and closes again.
 */
#include "food/food_portions.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "support/temp_dir.h"

namespace {

TEST(FoodPortions, ServingComesFirstThenTheSurveyPortions) {
  // Human milk: its serving "1 cup" of 246 g, then the survey's fluid ounce.
  EXPECT_EQ(FoodPortions(0), (std::vector<SFoodPortion>{{"1 cup", 246}, {"1 fl oz", 30.8}}));
  // A fixed record keeps its own serving weight even where the survey's cup differs.
  ASSERT_FALSE(FoodPortions(100).empty());
  EXPECT_EQ(FoodPortions(100)[0], (SFoodPortion{"1 cup", 256}));
  // Orange juice's serving is eight fluid ounces; the ounce itself stays a portion.
  const auto& juice = FoodPortions(412);
  // Stops the test before juice[1] is read from a shorter list.
  ASSERT_GE(juice.size(), 2u);
  EXPECT_EQ(juice[0], (SFoodPortion{"1 cup", 248}));
  EXPECT_EQ(juice[1], (SFoodPortion{"1 fl oz (no ice)", 31}));
}

TEST(FoodPortions, EveryBuiltInFoodHasItsServingFirstAndNoEmptyPortion) {
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
    const auto& p = FoodPortions(f);
    ASSERT_FALSE(p.empty()) << "food " << f;
    EXPECT_EQ(p[0].grams, ServingWeight(f)) << "food " << f;
    const std::string name = *BuiltInFoodNameText(f);
    // The serving text is what follows the bracket: "0;Milk, human[1 cup" gives "1 cup".
    EXPECT_EQ(p[0].text, name.substr(name.find('[') + 1)) << "food " << f;
    for (const auto& portion : p) {
      EXPECT_FALSE(portion.text.empty()) << "food " << f;
      EXPECT_GT(portion.grams, 0) << "food " << f << " " << portion.text;
    }
  }
  EXPECT_TRUE(FoodPortions(kBuiltInFoodCount).empty());
  EXPECT_TRUE(FoodPortions(0xFFFF).empty());
}

TEST(FoodPortions, AnyFoodIndexHasItsPortions) {
  EXPECT_EQ(PortionsOfFood(RunningSession().PersonalFoods(), 0), FoodPortions(0));
  CPersonalFoods& db = RunningSession().PersonalFoods();
  // The three lines cover a full record, one that ends after its energy and one whose weight is 0.
  // They take the indexes from kFirstPersonalFood on, in file order.
  db.Open(orvanel::test::WriteFile("userfood.txt",
                                   "\"Oat milk\",240,120,3,16,5,0,100,2,390,350,1 cup\n"
                                   "\"Granola bar\",28,120\n"
                                   "\"No weight\",0,50\n"));
  EXPECT_EQ(PortionsOfFood(RunningSession().PersonalFoods(), kFirstPersonalFood),
            (std::vector<SFoodPortion>{{"1 cup", 240}}));
  EXPECT_EQ(PortionsOfFood(RunningSession().PersonalFoods(), kFirstPersonalFood + 1),
            (std::vector<SFoodPortion>{{"1 serving", 28}}));
  // A weight of 0 cannot scale anything, so the portion falls back to 100 g.
  EXPECT_EQ(PortionsOfFood(RunningSession().PersonalFoods(), kFirstPersonalFood + 2),
            (std::vector<SFoodPortion>{{"1 serving", 100}}));
  EXPECT_TRUE(
      PortionsOfFood(RunningSession().PersonalFoods(), kFirstPersonalFood + 3).empty());  // deleted
  // The session outlives this test, so its personal foods are closed for whatever runs next. The
  // checks above are EXPECTs, so a failed one still gets here.
  db.Close();
}

TEST(FoodPortions, FieldParsingSkipsBadPieces) {
  EXPECT_EQ(ParsePortionField("1 cup=244|1 fl oz=30.5"),
            (std::vector<SFoodPortion>{{"1 cup", 244}, {"1 fl oz", 30.5}}));
  // The dropped pieces have, in order, no "=", no text, zero grams and grams that are not a
  // number. One bad piece does not cost the good one after it.
  EXPECT_EQ(ParsePortionField("no grams|=5|1 slice=0|1 bit=x|1 piece=12"),
            (std::vector<SFoodPortion>{{"1 piece", 12}}));
  // A text may hold "=" itself: the grams are after the last one.
  EXPECT_EQ(ParsePortionField("1 a=b=3"), (std::vector<SFoodPortion>{{"1 a=b", 3}}));
  EXPECT_TRUE(ParsePortionField("").empty());
}

}  // namespace
