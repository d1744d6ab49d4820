#include "planner/food_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/session.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "planner/day_change.h"
#include "planner/planner_fixtures.h"
#include "planner/view_state.h"
#include "support/food_indexes.h"

using orvanel::test::CPersonalFile;
using orvanel::test::kHumanMilk;
using orvanel::test::kVodka;
using orvanel::test::kWholeMilk;
using orvanel::test::PersonalFood;
using orvanel::test::PersonalLine;

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char above 127 can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Read in a failure message as text and calories.
void PrintTo(const SFoodListServing& s, std::ostream* os) { *os << s.text << ", " << s.kcal; }

namespace {

// Drops the index so that a search for digits or words is checked against the name alone. Text
// without a semicolon comes back whole, since npos + 1 wraps to 0.
std::string NamePart(const std::string& text) { return text.substr(text.find(';') + 1); }

class FoodListTest : public ::testing::Test {
 protected:
  void SetUp() override { RunningSession().ViewState() = SViewState{}; }
  CFoodList list{RunningSession().PersonalFoods(), RunningSession().ViewState()};
};

TEST_F(FoodListTest, GroupFillListsTheGroupInIndexOrderWithoutServing) {
  RunningSession().ViewState().listSorted = true;
  list.FillFromGroup(0);
  const SFoodGroup& g = FoodGroup(0);
  ASSERT_EQ(list.Count(), g.count);
  for (size_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.At(i).food, g.first + i);
    EXPECT_EQ(list.Text(i).find('['), std::string::npos) << list.Text(i);
  }
  EXPECT_EQ(list.Text(0), "0;Milk, human");
  EXPECT_FALSE(RunningSession().ViewState().listSorted);

  list.FillFromGroup(30);  // an empty group
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(FoodListTest, ReverseOrderPutsTheLastGroupFirst) {
  EXPECT_EQ(GroupAtChooserPosition(0, false), 0);
  // There are 51 groups, so in reverse order position p shows group 50 - p, as with 12 and 38.
  EXPECT_EQ(GroupAtChooserPosition(0, true), 50);
  EXPECT_EQ(GroupAtChooserPosition(50, true), 0);
  EXPECT_EQ(GroupAtChooserPosition(12, true), 38);
}

TEST_F(FoodListTest, ItemTextsOfBuiltInFoods) {
  EXPECT_EQ(FoodListItemText(RunningSession().PersonalFoods(), 690), "690;Vodka");
  // The meal list says what was eaten, in the food's own portion and in grams.
  CPersonalFoods& personal = RunningSession().PersonalFoods();
  EXPECT_EQ(MealListItemText(personal, kHumanMilk, 246), "0;Milk, human, 1 cup (246 g)");
  EXPECT_EQ(MealListItemText(personal, kHumanMilk, 0), "0;Milk, human, 1 cup (246 g)");
  EXPECT_EQ(MealListItemText(personal, kWholeMilk, 30), "1;Milk, whole (3.25%), 30 g");
  EXPECT_EQ(MealListItemText(personal, kVodka, 84), "690;Vodka, 2 jiggers (84 g)");
  // A personal food by its serving text, else one serving; a deleted food by its name alone.
  CPersonalFile file("\"Granola bar\",28,120,2,18,5,0,75,1,90,15,1 bar\n" +
                     PersonalLine("Stock", {250, 40}));
  EXPECT_EQ(MealListItemText(personal, PersonalFood(0), 56), "691;Granola bar, 2 bars (56 g)");
  EXPECT_EQ(MealListItemText(personal, PersonalFood(1), 125), "692;Stock, 0.5 serving (125 g)");
  EXPECT_EQ(MealListItemText(personal, PersonalFood(2), 10),
            "9999;Food has been deleted from personal database!");
}

TEST_F(FoodListTest, GlobalSearchRanksBuiltInAndPersonalFoodsTogetherByTheirNamesOnly) {
  CPersonalFile file(
      PersonalLine("Oat MILK", {240, 120, 3, 16, 5, 0, 100, 2, 390, 300}) +
      PersonalLine("Granola bar", {28, 120, 2, 18, 5, 0, 75, 1, 90, 15}) +
      PersonalLine("Milk, goat (whole, 3%)", {244, 168, 9, 11, 10, 27, 122, 0, 498, 327}) +
      PersonalLine("milkweed 691", {100, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  RunningSession().ViewState().listSorted = true;
  ASSERT_EQ(list.GlobalSearch("MiLk"), EFoodListResult::kDone);
  EXPECT_FALSE(RunningSession().ViewState().listSorted);
  // A milk to drink first; human milk, a food for infants, after the plain ones.
  EXPECT_EQ(list.Text(0), "1;Milk, whole (3.25%)");
  const auto at = [&](uint16_t food) {
    for (size_t i = 0; i < list.Count(); ++i)
      if (list.At(i).food == food) return i;
    return list.Count();
  };
  EXPECT_LT(at(kWholeMilk), at(kHumanMilk));
  // The user's goat milk ranks as the three built-in milks do and comes right after them;
  // the oat milk, a milk of another head, later; the names keep their stored letter case.
  EXPECT_EQ(at(PersonalFood(2)), 3u);
  EXPECT_LT(at(PersonalFood(2)), at(PersonalFood(0)));
  EXPECT_EQ(list.Text(at(PersonalFood(0))), "691;Oat MILK");
  EXPECT_EQ(at(PersonalFood(1)), list.Count());
  for (size_t i = 0; i < list.Count(); ++i) {
    EXPECT_NE(Lower(NamePart(list.Text(i))).find("milk"), std::string::npos) << list.Text(i);
  }

  // The index never matches: "691" finds only the name that contains it.
  ASSERT_EQ(list.GlobalSearch("691"), EFoodListResult::kDone);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.At(0).food, PersonalFood(3));
}

TEST_F(FoodListTest, GlobalSearchNegationNothingAndNoMatch) {
  list.FillFromGroup(0);
  const size_t before = list.Count();
  RunningSession().ViewState().listSorted = true;
  EXPECT_EQ(list.GlobalSearch("!"), EFoodListResult::kNothingToDo);
  EXPECT_EQ(list.GlobalSearch(""), EFoodListResult::kNothingToDo);
  EXPECT_EQ(list.Count(), before);
  EXPECT_TRUE(RunningSession().ViewState().listSorted);

  ASSERT_EQ(list.GlobalSearch("!milk"), EFoodListResult::kDone);
  for (size_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(Lower(NamePart(list.Text(i))).find("milk"), std::string::npos) << list.Text(i);
  }
  EXPECT_EQ(list.At(list.Count() - 1).food, kVodka);

  EXPECT_EQ(list.GlobalSearch("no food is called this"), EFoodListResult::kNoMatch);
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(FoodListTest, LocalSearchNarrowsInPlaceAndKeepsTheSortedFlag) {
  CPersonalFile file(PersonalLine("Apple pie", {100, 1}) + PersonalLine("Apple", {100, 3}) +
                     PersonalLine("Pear", {100, 2}) + PersonalLine("apple juice", {100, 4}));
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  ASSERT_EQ(list.SortBy(kEnergy, true), EFoodListResult::kDone);
  EXPECT_EQ(list.LocalSearch("APPLE"), EFoodListResult::kDone);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.Text(0), "691;Apple pie");
  EXPECT_EQ(list.Text(1), "692;Apple");
  EXPECT_EQ(list.Text(2), "694;apple juice");
  EXPECT_TRUE(RunningSession().ViewState().listSorted);

  EXPECT_EQ(list.LocalSearch("!pie"), EFoodListResult::kDone);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.At(0).food, PersonalFood(1));
  EXPECT_EQ(list.LocalSearch("!"), EFoodListResult::kNothingToDo);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.LocalSearch("banana"), EFoodListResult::kDone);
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.LocalSearch("a"), EFoodListResult::kNothingToDo);
}

TEST_F(FoodListTest, PersonalListNeedsTheDatabase) {
  RunningSession().PersonalFoods().Close();
  list.FillFromGroup(0);
  const auto before = list.Items();
  EXPECT_EQ(list.FillPersonal(), EFoodListResult::kNoDatabase);
  EXPECT_EQ(list.Count(), before.size());

  CPersonalFile empty("");
  EXPECT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  EXPECT_EQ(list.Count(), 0u);
}

// The personal foods are parsed once per file content: a file saved anew (another size)
// is listed, searched and sorted as it now is.
TEST_F(FoodListTest, PersonalListsFollowTheFileWhenItChanges) {
  CPersonalFile file(PersonalLine("Apple", {100, 10}) + PersonalLine("Pear", {100, 20}));
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  EXPECT_EQ(list.Text(1), "692;Pear");
  orvanel::test::WriteFile(CPersonalFoods::kFileName,
                           PersonalLine("Apricot jam", {100, 30}) + PersonalLine("Plum", {100, 5}));
  RunningSession().PersonalFoods().StartAction();  // the user's next action sees the new file
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  EXPECT_EQ(list.Text(0), "691;Apricot jam");
  ASSERT_EQ(list.SortBy(kEnergy, true), EFoodListResult::kDone);
  EXPECT_EQ(list.Text(0), "692;Plum");
  ASSERT_EQ(list.GlobalSearch("apricot"), EFoodListResult::kDone);
  EXPECT_EQ(list.Text(list.Count() - 1), "691;Apricot jam");
}

// Lines the personal food editor removed stay in the file for the days that use them but
// leave the personal list and the search.
TEST_F(FoodListTest, RemovedPersonalLinesLeaveTheListsButKeepTheirIndex) {
  CPersonalFile file(PersonalLine("Apple", {100, 10}) + "~Quince paste\",100,20\n" +
                     PersonalLine("Apple tart", {100, 30}));
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Text(0), "691;Apple");
  EXPECT_EQ(list.Text(1), "693;Apple tart");
  ASSERT_EQ(list.GlobalSearch("quince paste"), EFoodListResult::kNoMatch);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 692), "692;Quince paste");
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 50)[kEnergy],
            10);
}

TEST_F(FoodListTest, EveryListedFoodHasItsServingAndCaloriesPerServing) {
  CPersonalFile file("\"Quokka drink\",240,120,3,16,5,0,100,2,390,300, 1 glass\n" +
                     PersonalLine("Granola bar", {28, 130, 2, 18, 5, 0, 75, 1, 90, 15}));
  list.FillFromGroup(0);
  EXPECT_EQ(list.Serving(0), (SFoodListServing{"1 cup", 171}));  // Milk, human
  // Personal foods, as a search lists them: their own serving text, else one serving.
  ASSERT_EQ(list.GlobalSearch("quok"), EFoodListResult::kDone);
  ASSERT_EQ(list.At(0).food, PersonalFood(0));
  EXPECT_EQ(list.Serving(0), (SFoodListServing{"1 glass", 120}));
  ASSERT_EQ(list.GlobalSearch("granola bar"), EFoodListResult::kDone);
  size_t bar = 0;
  while (bar < list.Count() && list.At(bar).food != PersonalFood(1)) ++bar;
  ASSERT_LT(bar, list.Count());
  EXPECT_EQ(list.Serving(bar), (SFoodListServing{"1 serving", 130}));
  // The recent foods may name a food the file no longer has: no serving to show.
  list.FillFoods({700, 426});
  EXPECT_EQ(list.Serving(0).text, "");
  EXPECT_EQ(list.Serving(1), (SFoodListServing{"1 medium", 112}));  // Banana, raw, 126 g
  // Sorting moves the servings with their foods.
  ASSERT_EQ(list.SortBy(kEnergy, false), EFoodListResult::kDone);
  EXPECT_EQ(list.Serving(0).text, "1 medium");
}

TEST_F(FoodListTest, SortOrdersByNutrientPer100Grams) {
  // Energy per serving and per 100 g order differently here: per 100 g decides.
  CPersonalFile file(PersonalLine("Big", {400, 400}) + PersonalLine("Small", {10, 50}) +
                     PersonalLine("Mid", {100, 200}) + PersonalLine("Same", {50, 100}));
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  ASSERT_EQ(list.SortBy(kEnergy, true), EFoodListResult::kDone);
  std::vector<int32_t> values;
  for (const auto& item : list.Items())
    values.push_back(SortValue(RunningSession().PersonalFoods(), item.food, kEnergy));
  EXPECT_EQ(values, (std::vector<int32_t>{100, 200, 200, 500}));
  EXPECT_EQ(list.Text(0), "691;Big");
  EXPECT_EQ(list.Text(3), "692;Small");
  EXPECT_TRUE(RunningSession().ViewState().listSorted);
  EXPECT_EQ(RunningSession().ViewState().sortNutrient, kEnergy);

  ASSERT_EQ(list.SortBy(kSodium, false), EFoodListResult::kDone);
  EXPECT_EQ(RunningSession().ViewState().sortNutrient, kSodium);
  ASSERT_EQ(list.SortBy(kEnergy, false), EFoodListResult::kDone);
  EXPECT_EQ(list.Text(0), "692;Small");
  EXPECT_EQ(list.Text(3), "691;Big");
}

TEST_F(FoodListTest, SortingOneItemDoesNothing) {
  CPersonalFile file(PersonalLine("Only", {100, 5}));
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  RunningSession().ViewState().sortNutrient = kSodium;
  EXPECT_EQ(list.SortBy(kEnergy, true), EFoodListResult::kNothingToDo);
  EXPECT_FALSE(RunningSession().ViewState().listSorted);
  EXPECT_EQ(RunningSession().ViewState().sortNutrient, kSodium);
}

// Food 9999 is a real personal food once the file has 9,309 lines. A deleted food listed
// under the fallback text must stay the deleted food when sorted again or added.
TEST_F(FoodListTest, FallbackTextNeverBecomesFood9999) {
  std::string lines;
  for (int k = 0; k < 9400; ++k)
    lines += PersonalLine("Food " + std::to_string(k), {100, 1000 + k});
  CPersonalFile file(lines);
  ASSERT_EQ(list.FillPersonal(), EFoodListResult::kDone);
  // Every name holding both words: 9300-9399 among them.
  ASSERT_EQ(list.LocalSearch("Food 93"), EFoodListResult::kDone);
  ASSERT_EQ(list.Count(), 283u);

  // The file shrinks to 9,309 lines: 9999 is now its last line, 10000 and up are deleted.
  lines.clear();
  for (int k = 0; k < 9309; ++k)
    lines += PersonalLine("Food " + std::to_string(k), {100, 1000 + k});
  file.Reopen(lines);
  ASSERT_GT(SortValue(RunningSession().PersonalFoods(), 9999, kEnergy), 0);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(list.SortBy(kEnergy, false), EFoodListResult::kDone);
    size_t deleted = 0;
    for (size_t i = 0; i < list.Count(); ++i) {
      if (list.At(i).food >= 10000) {
        ++deleted;
        EXPECT_EQ(list.Text(i), "9999;Food has been deleted from personal database!");
        EXPECT_EQ(SortValue(RunningSession().PersonalFoods(), list.At(i).food, kEnergy), 0);
      }
    }
    EXPECT_EQ(deleted, 91u);
    // Descending: the deleted foods (no energy) come last.
    EXPECT_GE(list.At(list.Count() - 1).food, 10000);
  }
  CDay day;
  CNutrientAnalysis totals{RunningSession().PersonalFoods()};
  CDayChange add =
      CDayChange::AddFood(RunningSession().PersonalFoods(), 0, 0, list.At(list.Count() - 1).food);
  ASSERT_TRUE(add.Apply(day, totals));
  EXPECT_GE(day.Meal(0).At(0).Food(), 10000);
  EXPECT_EQ(totals.m_dayTotal[kEnergy], 0);
}

}  // namespace
