#include "food/ranked_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "food/food_kinds.h"
#include "food/food_names.h"
#include "food/food_search_tables.h"
#include "food/personal_table.h"
#include "food/recipe_file.h"
#include "food/search_fold.h"
#include "food/usda_table.h"

namespace {

std::string BuiltInName(size_t f) { return BuiltInFoodListName(static_cast<uint16_t>(f)); }

std::vector<std::string> Firsts(const std::vector<size_t>& hits, size_t n, bool survey) {
  std::vector<std::string> out;
  for (size_t i = 0; i < hits.size() && i < n; ++i)
    out.push_back(survey ? CUsdaTable::Instance().Food(hits[i]).name : BuiltInName(hits[i]));
  return out;
}

// What a person means by each query comes first, in the table the day window searches and
// in the survey's, whose ties once went by food code.
TEST(RankedSearch, TheFoodMeantComesFirst) {
  const CSearchTable builtIn = BuiltInSearchTable(EmbeddedFoodKinds());
  const CSearchTable survey = SurveySearchTable(CUsdaTable::Instance(), EmbeddedFoodKinds());
  struct Case {
    const char* query;
    const char* builtInFirst;  // nullptr: not asked of this table
    const char* surveyFirst;
  };
  const Case cases[] = {
      // Apple pie used to come first, Apple, raw 7th.
      {"apple", "Apple, raw", "Apple, raw"},
      // Words in any order: each of these once found nothing.
      {"apple raw", "Apple, raw", "Apple, raw"},
      {"2% milk", "Milk, reduced fat (2%)", "Milk, reduced fat (2%)"},
      {"white rice", "Rice, white, cooked", nullptr},
      {"baked potato", "Potato, baked, flesh only", "Potato, baked, NFS"},
      // Sweetbreads used to lead; a plain cooked rice, not Rice milk; brewed coffee, not
      // coffee creamer.
      {"bread", "Bread, white", "Bread, white"},
      {"rice", "Rice, white, cooked", "Rice, cooked, NFS"},
      {"coffee", "Coffee, brewed", "Coffee, brewed"},
      // A milk to drink before human milk; the plural counts as the word.
      {"milk", "Milk, whole (3.25%)", "Milk, NFS"},
      {"onion", "Onions, raw", "Onions, raw"},
      {"lentil", "Lentils, cooked", "Lentils, NFS"},
      {"BANANA", "Banana, raw", "Banana, raw"},
  };
  for (const Case& c : cases) {
    const CFoodQuery q(c.query);
    if (c.builtInFirst != nullptr) {
      EXPECT_EQ(Firsts(SearchTable(q, builtIn, 1), 1, false),
                std::vector<std::string>{c.builtInFirst})
          << c.query;
    }
    if (c.surveyFirst != nullptr) {
      EXPECT_EQ(Firsts(SearchTable(q, survey, 1), 1, true), std::vector<std::string>{c.surveyFirst})
          << c.query;
    }
  }
  // A word only inside another word comes after every name where it starts one.
  const std::vector<size_t> bread = SearchTable(CFoodQuery("bread"), builtIn);
  const auto at = [&](const char* name) {
    for (size_t i = 0; i < bread.size(); ++i)
      if (BuiltInName(bread[i]) == name) return i;
    return bread.size();
  };
  EXPECT_LT(at("Garlic bread"), at("Sweetbreads, cooked"));
  EXPECT_LT(at("Bread, rye"), at("Cornbread"));
}

// Each rule of the order shown alone: a fixture where names differ in one respect.
TEST(RankedSearch, EachRuleOfTheOrder) {
  struct Case {
    const char* query;
    std::vector<std::pair<const char*, EFoodKind>> names;
    std::vector<size_t> order;
  };
  const EFoodKind plain = EFoodKind::kPlain, dish = EFoodKind::kDish, infant = EFoodKind::kInfant;
  const Case cases[] = {
      // The name's first word is the query's first; then a first word that begins with it;
      // then the word starting any word; then only inside one.
      {"pea",
       {{"Chickpeas", plain}, {"Soup, pea", plain}, {"Peanuts", plain}, {"Peas", plain}},
       {3, 2, 1, 0}},
      // A first word only begun tells no head or qualifiers: the table's order.
      {"chi", {{"Chitterlings", plain}, {"Chicken breast, roasted, with skin", plain}}, {0, 1}},
      // Plain before dishes before foods for infants.
      {"beef",
       {{"Beef, baby food", infant}, {"Beef stew", dish}, {"Beef jerky", plain}},
       {2, 1, 0}},
      // A head the query does not fill names another food.
      {"corn", {{"Corn chips", plain}, {"Corn, cooked, yellow", plain}}, {1, 0}},
      // Fewer qualifiers, "raw" and "NFS" counting as none.
      {"kale",
       {{"Kale, cooked, boiled", plain}, {"Kale, steamed", plain}, {"Kale, raw", plain}},
       {2, 1, 0}},
      // Fewer words, then the table's order.
      {"tea", {{"Tea, black leaf", plain}, {"Tea, green", plain}, {"Tea, mint", plain}}, {1, 2, 0}},
      // Every word, in any order, each starting a word of the name.
      {"juice orange",
       {{"Orange juice", plain}, {"Orange, raw", plain}, {"Juice, orange", plain}},
       {2, 0}},
      // "!" leaves out every name holding the word; alone it keeps the table's order.
      {"apple !pie", {{"Apple pie", dish}, {"Apple, raw", plain}, {"Pineapple", plain}}, {1, 2}},
      {"!pie", {{"Apple pie", dish}, {"Pear", plain}, {"Apple, raw", plain}}, {1, 2}},
  };
  for (const Case& c : cases) {
    CSearchTable t(ESearchSource::kOwn);
    for (const auto& [name, kind] : c.names) t.Add(name, kind);
    EXPECT_EQ(SearchTable(CFoodQuery(c.query), t), c.order) << c.query;
  }
}

TEST(RankedSearch, OwnFoodsBeforeSurveyFoodsOfTheSameRankAndAtMostTheLimit) {
  CSearchTable own(ESearchSource::kOwn), survey(ESearchSource::kSurvey);
  survey.Add("Oats, rolled", EFoodKind::kPlain);
  survey.Add("Oats, raw", EFoodKind::kPlain);
  own.Add("Oats, rolled", EFoodKind::kPlain);
  own.Add("Oats, steel cut, dry", EFoodKind::kPlain);
  // The survey's raw oats outrank both of the user's; the user's rolled oats tie with the
  // survey's and go first.
  const std::vector<SSearchHit> all = SearchTables(CFoodQuery("oats"), {&survey, &own});
  EXPECT_EQ(all, (std::vector<SSearchHit>{{0, 1}, {1, 0}, {0, 0}, {1, 1}}));
  EXPECT_EQ(SearchTables(CFoodQuery("oats"), {&survey, &own}, 2),
            (std::vector<SSearchHit>{{0, 1}, {1, 0}}));
}

TEST(RankedSearch, PersonalFoodsLeaveOutRemovedLinesAndRankARecipeAsADish) {
  const CPersonalTable personal(
      "\"Lentils, stewed\",300,180,12,30,2,0,500,8,600,40\n"
      "~Lentils, sprouted\",77,82,7,17,0,0,8,3,248,19\n"
      "\"Lentils, sprouted\",77,82,7,17,0,0,8,3,248,19\n",
      10);
  CRecipeBook recipes;
  ASSERT_TRUE(
      recipes.Parse("recipe\tLentils, stewed\nline\t0\nitem\tbuilt-in\t195\t600\t\t"
                    "600,690,54,120,2,0,12,47,2190,114\tLentils, cooked\nend\n"));
  std::vector<uint32_t> lines;
  const CSearchTable t = PersonalSearchTable(personal, recipes, &lines);
  EXPECT_EQ(lines, (std::vector<uint32_t>{0, 2}));
  // The plain lentils first, though they rank alike by name and come later in the file.
  EXPECT_EQ(SearchTable(CFoodQuery("lentil"), t), (std::vector<size_t>{1, 0}));
}

TEST(RankedSearch, QueriesThatFindNothing) {
  CSearchTable t(ESearchSource::kOwn);
  t.Add("Apple, raw", EFoodKind::kPlain);
  t.Add("Milk, whole", EFoodKind::kPlain);
  for (const char* q : {"", "   ", "!", " ! , ", "pear", "apple milk", "!apple !milk"}) {
    EXPECT_TRUE(SearchTable(CFoodQuery(q), t).empty()) << '"' << q << '"';
  }
  EXPECT_TRUE(CFoodQuery(" ! ,").Empty());
  EXPECT_FALSE(CFoodQuery("!x").Empty());
}

TEST(RankedSearch, CaseAndAccentsFoldOverUnicode) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"CRÈME Fraîche", "creme fraiche"},
      {"Jalapeño", "jalapeno"},
      {"WEIẞWURST", "weisswurst"},     // capital sharp s folds to "ss"
      {"ΣΟΥΠΑ φακές", "σουπα φακεσ"},  // Greek: case and tonos; final sigma folds too
      {"Ｍｉｌｋ ﬁg", "milk fig"},     // full-width letters and a ligature
      {"Rice, 2%", "rice, 2%"},
      {"\xff\xfe Bad", "\xff\xfe bad"},  // no UTF-8: kept, ASCII lowered
  };
  for (const Case& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;

  CSearchTable t(ESearchSource::kOwn);
  t.Add("Crème brûlée", EFoodKind::kPlain);
  t.Add("Creme soda", EFoodKind::kPlain);
  EXPECT_EQ(SearchTable(CFoodQuery("CRÈME"), t), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(SearchTable(CFoodQuery("brulee"), t), (std::vector<size_t>{0}));
  EXPECT_TRUE(CFoodQuery("BRÛLÉE").Matches("crème brûlée"));
  EXPECT_FALSE(CFoodQuery("creme !BRÛLÉE").Matches("Crème brûlée"));
}

}  // namespace
