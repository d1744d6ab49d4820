/*
 * Runs the recipe commands of the command-line program in a test folder and checks their exit
 * status, their text and the personal food file they leave. One test makes a recipe, eats a
 * serving through the day commands and compares the nutrients of both JSON outputs; the others
 * cover a cooked weight, a recipe taken from a meal, and refusals. Commands within a test build on
 * the files of those before them, so their order matters: a recipe must exist before it can be
 * shown, eaten, replaced or refused as a duplicate.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

using orvanel::test::ReadFile;
using orvanel::test::RunCli;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// The recipe's "total" and "serving" objects and the day's "total" must all hold these keys; a key
// that is not found comes back from Amount as -1 and fails the comparison.
constexpr const char* kNutrientKeys[] = {"weight",    "energy",      "protein", "carbohydrate",
                                         "total_fat", "cholesterol", "sodium",  "fiber",
                                         "potassium", "calcium"};

// The number after "key": in the object that starts at the text's last (or first) "name": {.
long Amount(const std::string& json, const std::string& object, const char* key, bool last) {
  const std::string open = "\"" + object + "\": {";
  const size_t at = last ? json.rfind(open) : json.find(open);
  if (at == std::string::npos) return -1;
  const size_t k = json.find("\"" + std::string(key) + "\": ", at);
  // Two quotes, a colon and a space add 4 characters to the key's length, so the substring starts
  // at the number. stol stops at the first character that is no digit, which drops a fraction.
  return k == std::string::npos ? -1 : std::stol(json.substr(k + std::string(key).size() + 4));
}

// The ingredients are named in different ways: by full name, by words without the comma, and by a
// survey code. The whole weighs 1328 g, so a serving is 1328 / 5 = 265.6 g, listed as 266 g.
const char* kSoup =
    "recipe new 'Lentil soup, mine' --servings 5 --item 'Lentils, cooked=3 cups' "
    "--item 'Tomatoes, canned=2 cups' --item 'onions raw=1 cup' --item 'Olive oil=2 tbsp' "
    "--item 'usda:73101010=1 cup' --userfood userfood.txt";

// The Must of recipes: a dish of five servings made from its ingredients, one serving eaten
// in a day, and the day's show giving one fifth of the ingredients' totals.
TEST(CliRecipe, AServingEatenInADayIsAFifthOfTheIngredientsTotals) {
  std::string out, err;
  ASSERT_EQ(RunCli(kSoup, &out, &err), 0) << err;
  EXPECT_NE(out.find("Lentil soup, mine (food 691): 5 servings of 1328 g"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Onions, raw, 1 cup, 160 g"), std::string::npos) << out;   // any word order
  EXPECT_NE(out.find("Carrots, raw, 1 cup, 120 g"), std::string::npos) << out;  // the survey's
  // The 17 characters of the name, its two quotes and the comma after them make 20; the quotes
  // keep the comma inside the name from ending the field.
  EXPECT_EQ(ReadFile(TestDir() / "userfood.txt").substr(0, 20), "\"Lentil soup, mine\",");

  std::string recipe;
  // The name is given in another letter case than it was stored in, and must still be found.
  ASSERT_EQ(
      RunCli("recipe show 'LENTIL soup, mine' --format json --userfood userfood.txt", &recipe), 0);
  ASSERT_EQ(RunCli("add day.ov3 --meal lunch --food 'Lentil soup, mine' --userfood userfood.txt",
                   &out, &err),
            0)
      << err;
  std::string day;
  ASSERT_EQ(RunCli("show day.ov3 --format json --userfood userfood.txt", &day), 0);
  for (const char* key : kNutrientKeys) {
    // A -1 from Amount ends the test here and names the key, before it could enter the arithmetic
    // below.
    const long total = Amount(recipe, "total", key, false);
    ASSERT_GE(total, 0) << key;
    // Adding 2 before the integer division rounds to the nearest fifth: 1328 gives 1330 / 5 = 266,
    // while 1327 would give 265. A fifth of a whole number never falls on a half, so no tie needs
    // a rule.
    EXPECT_EQ(Amount(day, "total", key, true), (total + 2) / 5) << key;
    EXPECT_EQ(Amount(recipe, "serving", key, false), (total + 2) / 5) << key;
  }

  ASSERT_EQ(RunCli("recipe list --userfood userfood.txt", &out), 0);
  EXPECT_EQ(out, "691  Lentil soup, mine: 5 servings, 266 g and 233 kcal a serving\n");
}

TEST(CliRecipe, CookingChangesTheGramsOfAServingNotWhatItHolds) {
  std::string raw, cooked, err;
  // The raw ingredients weigh 600 + 200 = 800 g, which makes 200 g a serving; the cooked weight of
  // 600 g below makes 150 g.
  ASSERT_EQ(RunCli("recipe new Stew --servings 4 --item 'Lentils, cooked=600 g' "
                   "--item 'Onions, raw=200 g' --userfood userfood.txt",
                   &raw, &err),
            0)
      << err;
  // Stew is already in the food file by now, so this needs --replace; without it a taken name is
  // refused.
  ASSERT_EQ(RunCli("recipe new Stew --servings 4 --cooked-weight 600 --replace "
                   "--item 'Lentils, cooked=600 g' --item 'Onions, raw=200 g' "
                   "--userfood userfood.txt",
                   &cooked, &err),
            0)
      << err;
  EXPECT_NE(raw.find("One serving, 200 g:"), std::string::npos) << raw;
  EXPECT_NE(cooked.find("One serving, 150 g:"), std::string::npos) << cooked;
  // From ", Energy" on, the two serving lines must be the same text: the nutrients come from the
  // ingredients, and the cooked weight changes only the grams before them.
  EXPECT_EQ(raw.substr(raw.find(", Energy", raw.find("One serving"))),
            cooked.substr(cooked.find(", Energy", cooked.find("One serving"))));
  // The change is a new line; the old one is marked and kept for the days that ate it.
  const std::string foods = ReadFile(TestDir() / "userfood.txt");
  // The mark takes the place of the opening quote, so the old line now begins with ~Stew".
  EXPECT_EQ(foods.substr(0, 6), "~Stew\"");
  EXPECT_NE(foods.find("\n\"Stew\",150,"), std::string::npos) << foods;
  std::string list;
  ASSERT_EQ(RunCli("recipe list --userfood userfood.txt", &list), 0);
  // rfind with position 0 tests for a prefix. The marked line keeps its place and its number 691,
  // so the new line is food 692.
  EXPECT_EQ(list.rfind("692  Stew: 4 servings, 150 g", 0), 0u) << list;
}

TEST(CliRecipe, FromAMealOfADay) {
  std::string out, err;
  ASSERT_EQ(RunCli("add day.ov3 --meal dinner --food 'Lentils, cooked' --grams 400", &out), 0);
  ASSERT_EQ(RunCli("add day.ov3 --meal dinner --food 'Olive oil'", &out), 0);
  // A food in another meal, which must not get into the recipe made from dinner.
  ASSERT_EQ(RunCli("add day.ov3 --meal 0 --food 'Banana, raw'", &out), 0);
  ASSERT_EQ(RunCli("recipe from-meal day.ov3 --meal dinner 'Lentils with oil' --servings 2 "
                   "--userfood userfood.txt",
                   &out, &err),
            0)
      << err;
  // 400 g of lentils and 14 g of oil make the 414 g.
  EXPECT_NE(out.find("Lentils with oil (food 691): 2 servings of 414 g"), std::string::npos) << out;
  EXPECT_NE(out.find("  Lentils, cooked, 400 g:"), std::string::npos) << out;
  EXPECT_NE(out.find("  Olive oil, 14 g:"), std::string::npos) << out;  // one serving: 1 tbsp
  EXPECT_EQ(out.find("Banana"), std::string::npos) << out;
}

TEST(CliRecipe, WhatItRefuses) {
  std::string out, err;
  ASSERT_EQ(RunCli(kSoup, &out, &err), 0) << err;
  // The recipes of a food file are read from a file beside it with -recipes added to the name, so
  // bad.txt leads to this one. Its second line has a word where a number belongs, hence the ":2:"
  // in the message expected below.
  WriteFile("bad-recipes.txt", "recipe\tA\nservings\tmany\nend\n");
  WriteFile("bad.txt", "");
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // Status 2 stands for a command line that can't be read as given, status 1 for a well-formed
  // request that can't be carried out.
  const Case cases[] = {
      {"recipe new X --servings 2 --item 'quokka pie=1 cup'", 1,
       "quokka pie: no food of any table is called so"},
      // Brewed coffee and espresso rank alike: a script must say which.
      {"recipe new X --servings 2 --item 'coffee=1 cup'", 1,
       "foods answer this; name one of them; 640  Coffee, brewed; 641  Coffee, espresso"},
      {"recipe new X --servings 2 --item 'Olive oil=2 buckets'", 1,
       "no amount of this food; give a number of servings, or a number and one of these units"},
      {"recipe new X --servings 2 --item 'Olive oil'", 2, "is no FOOD=AMOUNT"},
      {"recipe new X --servings 0 --item 'Olive oil=1 tbsp'", 2, "--servings"},
      {"recipe new X --item 'Olive oil=1 tbsp'", 2, "--servings"},
      {"recipe new 'Lentil soup, mine' --servings 2 --item 'Olive oil=1 tbsp'", 1,
       "There is already a recipe called Lentil soup, mine. Use --replace to change it."},
      {"recipe new X --servings 1 --item 'Olive oil=9000 g' --item 'Olive oil=9000 g' "
       "--item 'Olive oil=9000 g' --item 'Olive oil=9000 g'",
       1, "Make more servings of the recipe"},
      {"recipe new X --servings 2 --item 'usda:1=1 cup'", 1, "no food of the USDA survey"},
      {"recipe show Nothing", 1, "Nothing: no recipe is called so"},
      {"recipe show X --userfood bad.txt", 1, "bad-recipes.txt:2: this line of the recipe file"},
      {"recipe list --userfood -", 2, "--userfood: recipes are kept beside a personal food file"},
  };
  for (const Case& c : cases) {
    // Cases that name a food file keep theirs; the rest get the one holding the soup, which the
    // duplicate-name case depends on.
    const std::string args = c.args.find("--userfood") == std::string::npos
                                 ? c.args + " --userfood userfood.txt"
                                 : c.args;
    EXPECT_EQ(RunCli(args, &out, &err), c.status) << args << "\n" << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << args << "\n" << err;
  }
  // None of it changed the files.
  std::string list;
  ASSERT_EQ(RunCli("recipe list --userfood userfood.txt", &list), 0);
  EXPECT_EQ(list, "691  Lentil soup, mine: 5 servings, 266 g and 233 kcal a serving\n");
}

}  // namespace
