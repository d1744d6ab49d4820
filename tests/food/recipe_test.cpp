/*
 * Checks how a recipe becomes a food that can be eaten by the serving. Its items name foods in
 * several tables; ResolveIngredients fills in their values, RecipeTotal adds them up and
 * RecipeServing divides the sum into one line for the personal food file. CRecipeBook::Put changes
 * the book and a CPersonalFoodFile in memory, and SaveRecipeFiles then writes both, with a copy
 * taken before Put to go back to. Several tests start from LentilSoup, so a new amount there
 * shifts the 1388 g and 278 g they expect.
 */
#include "food/recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_food_file.h"
#include "food/personal_table.h"
#include "food/recipe_file.h"
#include "food/recipe_ingredients.h"
#include "food/usda_table.h"
#include "support/temp_dir.h"

using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Positions in the built-in list. The recipe texts below spell out 195 and 513 as plain digits, so
// those must change along with these constants.
constexpr uint16_t kLentilsCooked = 195;
constexpr uint16_t kTomatoesCanned = 500;
constexpr uint16_t kOnionsRaw = 513;
constexpr uint16_t kOliveOil = 579;
// A survey food code, not a position in a table: 73101010 is far past the 65535 a uint16_t holds.
constexpr uint32_t kSurveyCarrotsRaw = 73101010;

// Sets only what identifies the food and how much of it there is. The nutrient values are not
// computed here, so ResolveIngredients has to run before totals mean anything.
SIngredient BuiltIn(uint16_t f, uint16_t grams, std::string amount = "") {
  SIngredient item;
  item.table = EIngredientTable::kBuiltIn;
  item.id = f;
  item.name = BuiltInFoodListName(f);
  item.grams = grams;
  item.amount = std::move(amount);
  return item;
}

// The code must be one the survey holds: FindCode gives nullptr for others, and the result is
// dereferenced unchecked.
SIngredient Survey(uint32_t code, uint16_t grams) {
  SIngredient item;
  item.table = EIngredientTable::kSurvey;
  item.id = code;
  item.name = CUsdaTable::Instance().FindCode(code)->name;
  item.grams = grams;
  return item;
}

// Lentil soup for five from the built-in table and the survey's carrots.
SRecipe LentilSoup() {
  SRecipe r;
  r.name = "Lentil soup";
  r.servings = 5;
  r.items = {BuiltIn(kLentilsCooked, 600, "3 cups"), BuiltIn(kTomatoesCanned, 480, "2 cups"),
             BuiltIn(kOnionsRaw, 160, "1 cup"), BuiltIn(kOliveOil, 28, "2 tbsp"),
             Survey(kSurveyCarrotsRaw, 120)};
  // The soup names no personal food and no recipe, so those two tables may be null.
  const SIngredientTables tables{&CUsdaTable::Instance(), nullptr, nullptr};
  ResolveIngredients(&r, tables);
  return r;
}

TEST(Recipe, AServingIsTheTotalDividedByTheServingsAndCookingChangesOnlyItsGrams) {
  SRecipe soup = LentilSoup();
  // An item that is not found keeps whatever values it had, which would throw off the total below
  // without saying why.
  for (const SIngredient& item : soup.items) EXPECT_TRUE(item.found) << item.name;
  // Each ingredient's values are what the day would total for it.
  CNutrients expected = ComputeBuiltInNutrients(kLentilsCooked, 600);
  // Each amount is already in whole units when added, so the total is a sum of rounded numbers.
  // Rounding once at the end could differ by a unit or more.
  expected += ComputeBuiltInNutrients(kTomatoesCanned, 480);
  expected += ComputeBuiltInNutrients(kOnionsRaw, 160);
  expected += ComputeBuiltInNutrients(kOliveOil, 28);
  expected += UsdaAmounts(*CUsdaTable::Instance().FindCode(kSurveyCarrotsRaw), 120);
  EXPECT_EQ(RecipeTotal(soup), expected);
  EXPECT_EQ(RecipeTotal(soup)[kWeight], 1388);

  SPersonalFood serving = RecipeServing(soup);
  EXPECT_EQ(serving.name, "Lentil soup");
  EXPECT_EQ(serving.values[0], 278);  // 1388 g / 5, to the nearest gram
  // Index 0 is the weight, checked above; the rest follow the same order in both types.
  for (int i = 1; i < kNutrientCount; ++i) {
    const int32_t total = expected[i];
    // Adding 2 before dividing by 5 rounds to the nearest unit: 12 gives 14 / 5 = 2 and 13 gives
    // 15 / 5 = 3. With an odd divisor there are no ties to settle.
    EXPECT_EQ(serving.values[static_cast<size_t>(i)], (total + 2) / 5) << "nutrient " << i;
  }
  // Water boiled off: 1,100 g of soup, 220 g a serving holding the same.
  soup.cookedGrams = 1100;
  // 1100 / 5 = 220. The cooked weight replaces the 1388 g sum for the grams alone, since boiling
  // off water takes no nutrients with it.
  const SPersonalFood cooked = RecipeServing(soup);
  EXPECT_EQ(cooked.values[0], 220);
  for (size_t i = 1; i < 10; ++i) EXPECT_EQ(cooked.values[i], serving.values[i]);
}

TEST(Recipe, WhatCannotBeSaved) {
  SRecipe r = LentilSoup();
  // No value means the recipe can be saved. This has to hold first, so that each case below fails
  // through its one change alone.
  EXPECT_FALSE(RecipeProblem(r));
  struct Case {
    const char* why;
    void (*change)(SRecipe*);
  };
  const Case cases[] = {
      {"no servings", [](SRecipe* x) { x->servings = 0; }},
      {"too many servings", [](SRecipe* x) { x->servings = 1001; }},
      {"no ingredients", [](SRecipe* x) { x->items.clear(); }},
      {"no name", [](SRecipe* x) { x->name.clear(); }},
      {"a quote in the name", [](SRecipe* x) { x->name = "Mom's \"best\""; }},
      // 40 kg of olive oil in one serving: more energy than the line can hold.
      {"too big a serving",
       [](SRecipe* x) {
         x->servings = 1;
         // Ten items of 4000 g, since an item's grams are passed as a uint16_t and 40000 g in one
         // would leave little room.
         x->items.assign(10, BuiltIn(kOliveOil, 4000));
         // The new items need values before their energy can be too large. Built-in foods resolve
         // with no tables given.
         ResolveIngredients(x, {});
       }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that changes do not pile up.
    SRecipe broken = r;
    c.change(&broken);
    EXPECT_TRUE(RecipeProblem(broken)) << c.why;
  }
  SRecipe big = r;
  big.servings = 1;
  big.items.assign(10, BuiltIn(kOliveOil, 4000));
  ResolveIngredients(&big, {});
  // The message has to tell the user the way out, which is to divide the same food into more
  // servings.
  EXPECT_NE(RecipeProblem(big)->find("more servings"), std::string::npos) << *RecipeProblem(big);
}

TEST(RecipeBook, TextRoundTripsAndKeepsLinesOfALaterVersion) {
  CRecipeBook book;
  // An item line holds the table, id, grams, amount, ten values and the name, parted by tabs; an
  // empty amount leaves two tabs in a row. The first recipe ends its lines in CRLF and the second
  // in LF, and both must read alike.
  ASSERT_TRUE(book.Parse(
      "# notes are passed over\r\n"
      "recipe\tLentil soup\r\nservings\t5\r\ncooked\t1100\r\nline\t3\r\n"
      "item\tbuilt-in\t195\t600\t3 cups\t600,690,54,120,2,0,12,47,2190,114\tLentils, cooked\r\n"
      "nutrients\tvitamin_c=12.5\r\nend\r\n\r\n"
      "recipe\tCrème tea\nitem\tsurvey\t92101000\t240\t\t240,2,0,0,0,0,5,0,118,5\tCoffee, "
      "brewed\nend\n"));
  ASSERT_EQ(book.Recipes().size(), 2u);
  const SRecipe& read = book.Recipes()[0];
  EXPECT_EQ(read.servings, 5);
  EXPECT_EQ(read.cookedGrams, 1100u);
  EXPECT_EQ(read.line, 3u);
  ASSERT_EQ(read.items.size(), 1u);
  EXPECT_EQ(read.items[0].amount, "3 cups");
  EXPECT_EQ(read.items[0].values[kPotassium], 2190);
  // A key the parser does not know is kept as it stood, less the line ending, so that saving does
  // not drop it.
  EXPECT_EQ(read.unknown, std::vector<std::string>{"nutrients\tvitamin_c=12.5"});
  // The second recipe has no servings line, which counts as one serving.
  EXPECT_EQ(book.Recipes()[1].servings, 1);
  EXPECT_EQ(book.Recipes()[1].items[0].table, EIngredientTable::kSurvey);
  // Names are matched without regard to case or accents.
  EXPECT_EQ(book.Find("CREME TEA"), &book.Recipes()[1]);
  EXPECT_EQ(book.OfLine(3), &book.Recipes()[0]);

  CRecipeBook again;
  // Comparing the recipes shows that nothing was lost; comparing the texts shows that a second
  // save writes the same bytes.
  ASSERT_TRUE(again.Parse(book.Text()));
  EXPECT_EQ(again.Recipes(), book.Recipes());
  EXPECT_EQ(again.Text(), book.Text());
}

TEST(RecipeBook, ALineItCannotReadIsNamedAndNothingIsRead) {
  const std::string item = "item\tbuilt-in\t195\t600\t\t1,2,3,4,5,6,7,8,9,10\tLentils, cooked\n";
  struct Case {
    std::string text;
    // Counted from 1, unlike SRecipe::line, which counts the personal file's lines from 0.
    size_t line;
  };
  // An unclosed recipe is reported where that shows: at the next "recipe" line, 3, or at the last
  // line, 2, when the text simply ends.
  const Case cases[] = {
      {"servings\t5\n", 1},                            // outside a recipe
      {"recipe\tA\nservings\tmany\nend\n", 2},         // not a number
      {"recipe\tA\nservings\t0\nend\n", 2},            // no servings
      {"recipe\tA\n" + item + "recipe\tB\nend\n", 3},  // a recipe left open
      {"recipe\tA\n" + item, 2},                       // never ended
      {"recipe\tA\nitem\tfridge\t1\t1\t\t1,2,3,4,5,6,7,8,9,10\tX\nend\n", 2},
      {"recipe\tA\nitem\tbuilt-in\t1\t0\t\t1,2,3,4,5,6,7,8,9,10\tX\nend\n", 2},   // 0 g
      {"recipe\tA\nitem\tbuilt-in\t1\t10\t\t1,2,3,4,5,6,7,8,9\tX\nend\n", 2},     // nine values
      {"recipe\tA\nitem\tbuilt-in\t1\t10\t\t1,2,3,4,5,6,7,8,9,-1\tX\nend\n", 2},  // negative
      {"recipe\tA\nitem\tbuilt-in\t1\t10\t\t1,2,3,4,5,6,7,8,9,10\t\nend\n", 2},   // no name
  };
  for (const Case& c : cases) {
    CRecipeBook book;
    // No case expects 0, so a Parse that fails without naming a line is caught.
    size_t bad = 0;
    EXPECT_FALSE(book.Parse(c.text, &bad)) << c.text;
    EXPECT_EQ(bad, c.line) << c.text;
    EXPECT_TRUE(book.Recipes().empty());
  }
  CRecipeBook book;
  // A missing file is an empty book and no error, as for a user who has not saved a recipe yet.
  EXPECT_TRUE(book.Load(TestDir() / "no-such-recipes.txt"));
  EXPECT_TRUE(book.Recipes().empty());
}

TEST(RecipeBook, PutWritesAServingLineAndAChangeMarksTheOldOne) {
  const auto foods = WriteFile("userfood.txt", "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n");
  EXPECT_EQ(CRecipeBook::PathBeside(foods), TestDir() / "userfood-recipes.txt");
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(foods));
  CRecipeBook book;
  ASSERT_TRUE(book.Load(CRecipeBook::PathBeside(foods)));
  // Taken before Put changes the file in memory; SaveRecipeFiles needs the earlier state in case
  // it has to undo its write.
  const CPersonalFoodFile before = file;

  SRecipe soup = LentilSoup();
  // A null old name adds a new recipe, and nullopt means that it was accepted.
  ASSERT_EQ(book.Put(soup, nullptr, &file), std::nullopt);
  ASSERT_EQ(SaveRecipeFiles(book, file, before), 0);
  EXPECT_EQ(book.Recipes()[0].line, 1u);
  SPersonalFood line1 = RecipeServing(soup);
  EXPECT_EQ(file.Food(1), line1);

  // Read back from disk, eaten through its line.
  CRecipeBook read;
  ASSERT_TRUE(read.Load(CRecipeBook::PathBeside(foods)));
  ASSERT_EQ(read.Recipes().size(), 1u);
  EXPECT_EQ(read.Recipes()[0].items, book.Recipes()[0].items);
  const std::string onDisk = ReadFile(foods);
  const CPersonalTable table(onDisk, 100);
  EXPECT_EQ(table.Values(1), line1.values);

  // A change: a new line, the old one marked and kept for the days that ate it.
  SRecipe more = book.Recipes()[0];
  more.servings = 4;
  // In another case than the stored name, to show that the recipe to replace is found all the
  // same.
  const std::string oldName = "lentil SOUP";
  ASSERT_EQ(book.Put(more, &oldName, &file), std::nullopt);
  EXPECT_EQ(book.Recipes().size(), 1u);
  EXPECT_EQ(book.Recipes()[0].line, 2u);
  EXPECT_TRUE(file.Removed(1));
  EXPECT_EQ(file.Food(2), RecipeServing(more));

  // Another recipe may not take its name, nor hold itself.
  SRecipe other = LentilSoup();
  other.name = "LENTIL soup";
  EXPECT_NE(book.Put(other, nullptr, &file)->find("already a recipe"), std::string::npos);
  SRecipe self = more;
  SIngredient itself;
  itself.table = EIngredientTable::kRecipe;
  itself.name = "Lentil soup";
  self.items.push_back(itself);
  // Giving its own name as the old one lets the recipe replace itself, but must not let it be its
  // own ingredient.
  EXPECT_NE(book.Put(self, &more.name, &file)->find("its own"), std::string::npos);

  EXPECT_TRUE(book.Remove("Lentil soup", &file));
  EXPECT_TRUE(file.Removed(2));
  EXPECT_TRUE(book.Recipes().empty());
  // The recipe is already gone, so there is nothing left to remove.
  EXPECT_FALSE(book.Remove("Lentil soup", &file));
}

TEST(RecipeBook, WhenTheRecipeFileCannotBeWrittenThePersonalFileIsPutBack) {
  const std::string original = "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n";
  const auto foods = WriteFile("userfood.txt", original);
  // A folder where the recipe file should be: it cannot be replaced.
  std::filesystem::create_directory(CRecipeBook::PathBeside(foods));
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(foods));
  CRecipeBook book;
  const CPersonalFoodFile before = file;
  ASSERT_EQ(book.Put(LentilSoup(), nullptr, &file), std::nullopt);
  bool recipeFileFailed = false;
  EXPECT_NE(SaveRecipeFiles(book, file, before, &recipeFileFailed), 0);
  EXPECT_TRUE(recipeFileFailed);
  // Otherwise the personal file would keep a serving line that has no recipe behind it.
  EXPECT_EQ(ReadFile(foods), original);
}

TEST(Recipe, AnIngredientNoLongerFoundKeepsItsValuesAndIsMarked) {
  // Line 0 a personal food, line 1 a recipe's serving (Stock, 250 g of 40 kcal).
  const std::string bytes =
      "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n\"Stock\",250,40,2,3,1,0,800,0,200,10\n";
  const CPersonalTable personal(bytes, 10);
  CRecipeBook book;
  ASSERT_TRUE(
      book.Parse("recipe\tStock\nline\t1\nitem\tbuilt-in\t513\t160\t\t"
                 "160,64,1,14,0,0,6,2,234,37\tOnions, raw\nend\n"));
  const SIngredientTables tables{&CUsdaTable::Instance(), &personal, &book};

  SRecipe r;
  r.name = "Stew";
  SIngredient bar;
  bar.table = EIngredientTable::kPersonal;
  bar.id = 0;
  bar.name = "Granola bar";
  bar.grams = 56;
  SIngredient stock;
  // No id is set: a recipe is looked up by its name, here in another case than the book's.
  stock.table = EIngredientTable::kRecipe;
  stock.name = "stock";
  stock.grams = 500;
  SIngredient renamed = bar;  // the line holds another food now
  renamed.name = "Oat bar";
  renamed.values[kEnergy] = 77;
  SIngredient gone = BuiltIn(kOnionsRaw, 100);
  gone.table = EIngredientTable::kSurvey;
  // A code that the survey does not hold.
  gone.id = 99999999;
  gone.values[kEnergy] = 40;
  SIngredient deletedRecipe = stock;
  deletedRecipe.name = "Broth";
  deletedRecipe.values[kEnergy] = 12;
  r.items = {bar, stock, renamed, gone, deletedRecipe};
  ResolveIngredients(&r, tables);

  EXPECT_TRUE(r.items[0].found);
  // 56 g of a line that gives 120 kcal in 28 g.
  EXPECT_EQ(r.items[0].values[kEnergy], 240);  // two bars
  EXPECT_TRUE(r.items[1].found);
  // 500 / 250 × 40 = 80. Reckoned from the onions it would be 500 / 160 × 64 = 200.
  EXPECT_EQ(r.items[1].values[kEnergy], 80);  // two servings of the stock's line
  EXPECT_EQ(r.items[1].values[kSodium], 1600);
  for (size_t i : {2u, 3u, 4u}) EXPECT_FALSE(r.items[i].found) << r.items[i].name;
  // These three keep the numbers set above, so a recipe does not lose energy when a food
  // disappears from its table.
  EXPECT_EQ(r.items[2].values[kEnergy], 77);
  EXPECT_EQ(r.items[3].values[kEnergy], 40);
  EXPECT_EQ(r.items[4].values[kEnergy], 12);
}

}  // namespace

namespace {

TEST(Recipe, AnIngredientOfAFoodIndexIsFoundInItsTable) {
  const CPersonalTable personal(
      "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n\"Stock\",250,40,2,3,1,0,800,0,200,10\n", 10);
  CRecipeBook book;
  ASSERT_TRUE(
      book.Parse("recipe\tStock\nline\t1\nitem\tbuilt-in\t513\t160\t\t"
                 "160,64,1,14,0,0,6,2,234,37\tOnions, raw\nend\n"));
  // The survey may be null here, as the foods asked for are built-in foods and personal lines.
  const SIngredientTables tables{nullptr, &personal, &book};
  const auto onions = IngredientOfFood(kOnionsRaw, 80, tables);
  ASSERT_TRUE(onions);
  EXPECT_EQ(onions->table, EIngredientTable::kBuiltIn);
  EXPECT_EQ(onions->name, "Onions, raw");
  EXPECT_EQ(onions->values, ComputeBuiltInNutrients(kOnionsRaw, 80));
  // Personal line n has the food index kFirstPersonalFood + n. Half of the 28 g bar gives 60 of
  // its 120 kcal.
  const auto bar = IngredientOfFood(kFirstPersonalFood, 14, tables);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->table, EIngredientTable::kPersonal);
  EXPECT_EQ(bar->values[kEnergy], 60);
  const auto stock = IngredientOfFood(kFirstPersonalFood + 1, 250, tables);
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->table, EIngredientTable::kRecipe);
  EXPECT_EQ(stock->name, "Stock");
  // The file has two lines, 0 and 1, so this index names no food.
  EXPECT_FALSE(IngredientOfFood(kFirstPersonalFood + 2, 10, tables));
}

}  // namespace
