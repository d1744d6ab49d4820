/*
 * Checks the foods command over three sources: the built-in foods, the personal food file and the
 * USDA survey table. Most tests run the program and compare its lines with exact text, using small
 * helpers that split the output, pick the object of one food or count the objects. One test
 * instead fills the program's own food list in this process and requires the same order from the
 * command. Personal foods come from userfood.txt in the test folder unless --userfood names
 * another source.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "food/personal_foods.h"
#include "planner/food_list.h"
#include "support/temp_dir.h"

using orvanel::test::RunCli;
using orvanel::test::WriteFile;

namespace {

// Line ends are dropped and the final one yields no empty entry, so the size is the number of
// lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The JSON object of one food, as the listing prints it on a line of its own.
std::string JsonLineOf(const std::string& out, int food) {
  // The comma after the index keeps food 69 from matching the line of food 690.
  const std::string start = "{\"food\": " + std::to_string(food) + ",";
  for (const std::string& line : Lines(out)) {
    // In the array, a comma ends the line of each object but the last. It is cut off so that the
    // expected text is the same wherever the food stands.
    if (line.compare(0, start.size(), start) == 0)
      return line.back() == ',' ? line.substr(0, line.size() - 1) : line;
  }
  return {};
}

int CountFoods(const std::string& out) {
  int n = 0;
  for (size_t p = out.find("{\"food\": "); p != std::string::npos;
       p = out.find("{\"food\": ", p + 1))
    ++n;
  return n;
}

TEST(CliFoods, JsonListsEveryBuiltInFoodWithTheAmountsOf100Grams) {
  std::string out;
  ASSERT_EQ(RunCli("foods --format json", &out), 0);
  EXPECT_EQ(out.compare(0, 11, "{\"foods\": ["), 0);
  EXPECT_EQ(out.substr(out.size() - 4), "\n]}\n");
  // Built-in foods have the indices 0 to 690; personal foods continue at 691.
  EXPECT_EQ(CountFoods(out), 691);
  EXPECT_EQ(
      JsonLineOf(out, 0),
      "{\"food\": 0, \"name\": \"Milk, human\", \"serving\": \"1 cup\", \"serving_grams\": 246, "
      "\"group\": 0, \"amounts\": {\"weight\": 100, \"energy\": 69, \"protein\": 1, "
      "\"carbohydrate\": 6, \"total_fat\": 4, \"cholesterol\": 13, \"sodium\": 17, \"fiber\": 0, "
      "\"potassium\": 51, \"calcium\": 32}}");
  EXPECT_EQ(
      JsonLineOf(out, 300),
      "{\"food\": 300, \"name\": \"Popcorn, air-popped (no butter or no oil added)\", "
      "\"serving\": \"1 cup, popped\", \"serving_grams\": 8, \"group\": 25, \"amounts\": "
      "{\"weight\": 100, \"energy\": 386, \"protein\": 12, \"carbohydrate\": 76, \"total_fat\": 5, "
      "\"cholesterol\": 0, \"sodium\": 3, \"fiber\": 15, \"potassium\": 256, \"calcium\": 11}}");
  EXPECT_EQ(
      JsonLineOf(out, 690),
      "{\"food\": 690, \"name\": \"Vodka\", \"serving\": \"1 jigger\", \"serving_grams\": 42, "
      "\"group\": 50, \"amounts\": {\"weight\": 100, \"energy\": 231, \"protein\": 0, "
      "\"carbohydrate\": 0, \"total_fat\": 0, \"cholesterol\": 0, \"sodium\": 1, \"fiber\": 0, "
      "\"potassium\": 2, \"calcium\": 0}}");
}

TEST(CliFoods, GroupListsItsFoodsInOrder) {
  std::string out;
  ASSERT_EQ(RunCli("foods --group 31 --format csv", &out), 0);
  const auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 6u);  // header and foods 400-404
  EXPECT_EQ(lines[0],
            "food,name,serving,serving_grams,group,weight,energy,protein,carbohydrate,"
            "total_fat,cholesterol,sodium,fiber,potassium,calcium");
  // For i = 1 the line must begin with "400,", for i = 5 with "404,".
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(lines[i].compare(0, 4, std::to_string(399 + i) + ","), 0) << lines[i];
  // A group without foods is a valid, empty answer with status 0, unlike a search that finds
  // nothing.
  ASSERT_EQ(RunCli("foods --group 30", &out), 0);
  EXPECT_EQ(out, "");
  ASSERT_EQ(RunCli("foods --group 50", &out), 0);
  EXPECT_NE(out.find("690  Vodka [1 jigger, 42 g]: Energy 231 kcal, Protein 0 g, Carbohydrate 0 g, "
                     "Total Fat 0 g, Cholesterol 0 mg, Sodium 1 mg, Fiber 0 g, Potassium 2 mg, "
                     "Calcium 0 mg\n"),
            std::string::npos);
}

TEST(CliFoods, SearchMatchesNamesOfBuiltInAndPersonalFoods) {
  WriteFile("userfood.txt",
            "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n\"Stroganoff, mine\",300,450\n");
  std::string out;
  ASSERT_EQ(RunCli("foods --search STROGANOFF --format json", &out), 0);
  EXPECT_EQ(CountFoods(out), 2);
  EXPECT_NE(JsonLineOf(out, 100), "");
  // A record may stop early, and the nutrients it leaves out are listed as 0. Its 450 kcal in 300
  // g become 150 for 100 g.
  EXPECT_EQ(
      JsonLineOf(out, 692),
      "{\"food\": 692, \"name\": \"Stroganoff, mine\", \"serving\": \"\", \"serving_grams\": 300, "
      "\"group\": null, \"amounts\": {\"weight\": 100, \"energy\": 150, \"protein\": 0, "
      "\"carbohydrate\": 0, \"total_fat\": 0, \"cholesterol\": 0, \"sodium\": 0, \"fiber\": 0, "
      "\"potassium\": 0, \"calcium\": 0}}");

  ASSERT_EQ(RunCli("foods --search 100 --format json", &out), 0);
  EXPECT_EQ(JsonLineOf(out, 100), "");  // the index is never searched

  ASSERT_EQ(RunCli("foods --search '!o' --group 50 --format json", &out), 0);
  EXPECT_EQ(JsonLineOf(out, 690), "");  // "Vodka" holds an "o"
  // Both names hold an "o": nothing found, which fails as grep does.
  ASSERT_EQ(RunCli("foods --search '!o' --personal --format json", &out), 1);
  EXPECT_EQ(CountFoods(out), 0);
  ASSERT_EQ(RunCli("foods --search granola --personal", &out), 0);
  // Amounts for 100 g are cut, not rounded: 120 kcal in 28 g make 428.57, printed as 428, and 75
  // mg of sodium make 267.86, printed as 267.
  EXPECT_EQ(
      out,
      "691  Granola bar [28 g]: Energy 428 kcal, Protein 7 g, Carbohydrate 64 g, Total Fat 17 g, "
      "Cholesterol 0 mg, Sodium 267 mg, Fiber 3 g, Potassium 321 mg, Calcium 53 mg\n");
}

TEST(CliFoods, PersonalListing) {
  std::string out, err;
  EXPECT_EQ(RunCli("foods --personal", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: userfood.txt: You don't have a personal food database!\n");
  EXPECT_EQ(out, "");

  // A file that exists but is empty gives an empty list and status 0, whereas no file at all is an
  // error.
  WriteFile("userfood.txt", "");
  EXPECT_EQ(RunCli("foods --personal --format json", &out, &err), 0);
  EXPECT_EQ(out, "{\"foods\": []}\n");
  EXPECT_EQ(err, "");

  WriteFile("userfood.txt", "\"B, second\",0\r\n\"A\",50,10\r\n");
  EXPECT_EQ(RunCli("foods --personal --format csv", &out), 0);
  const auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 3u);
  // A serving of 0 g is listed as 100 g. The foods keep the order of the file, so B stays ahead of
  // A.
  EXPECT_EQ(lines[1], "691,\"B, second\",,100,,100,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lines[2], "692,A,,50,,100,20,0,0,0,0,0,0,0,0");

  // An 8-bit name stays valid JSON; UTF-8 passes through.
  WriteFile("userfood.txt", "\"Cr\xE8me \x01\",100\n\"Caf\xC3\xA9\",50\n");
  EXPECT_EQ(RunCli("foods --personal --format json", &out), 0);
  // The byte E8 before an "m" is not valid UTF-8, so it is taken as Latin-1 and written as the two
  // bytes C3 A8. The control character becomes an escape, as JSON demands.
  EXPECT_NE(out.find("\"name\": \"Cr\xC3\xA8me \\u0001\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"name\": \"Caf\xC3\xA9\""), std::string::npos) << out;
}

TEST(CliFoods, UsageErrors) {
  // Group 50 is accepted in the tests above, 51 is out of range. With status 2 nothing may reach
  // standard output, where a script could take it for a list.
  for (const char* args :
       {"foods --group 51", "foods --group x", "foods --group 1 --personal", "foods --search ''",
        "foods --search '!'", "foods --format xml", "foods --colour", "foods day.ov3"}) {
    std::string out;
    EXPECT_EQ(RunCli(args, &out), 2) << args;
    EXPECT_EQ(out, "") << args;
  }
}

TEST(CliFoods, UsdaListsTheWholeSurveyTableInEveryFormat) {
  std::string csv;
  ASSERT_EQ(RunCli("foods --usda --format csv", &csv), 0);
  const auto lines = Lines(csv);
  ASSERT_EQ(lines.size(), 1u + 7083u);
  EXPECT_EQ(lines[0],
            "code,name,portions,weight,energy,protein,carbohydrate,total_fat,cholesterol,"
            "sodium,fiber,potassium,calcium");
  // The portions share one cell, joined by semicolons; the name is quoted because it holds a
  // comma.
  EXPECT_EQ(lines[1],
            "11000000,\"Milk, human\",1 cup = 246 g; 1 fl oz = 30.8 g,100,70,1,7,4,14,17,"
            "0,51,32");

  // A search puts names whose words start with the query first.
  std::string json;
  ASSERT_EQ(RunCli("foods --usda --search vodka --format json", &json), 0);
  EXPECT_EQ(json.compare(0, 16, "{\"usda_foods\": ["), 0);
  EXPECT_NE(json.find("{\"code\": 93505000, \"name\": \"Vodka\", \"portions\": [{\"text\": \"1 fl "
                      "oz (no ice)\", \"grams\": 28}, {\"text\": \"1 shot\", \"grams\": 42}"),
            std::string::npos);
  std::string text;
  ASSERT_EQ(RunCli("foods --usda --search apple", &text), 0);
  const auto found = Lines(text);
  ASSERT_GT(found.size(), 2u);
  EXPECT_EQ(found.front().compare(0, 20, "63101000  Apple, raw"), 0) << found.front();
  EXPECT_NE(found.back().find("apple"), std::string::npos);
  EXPECT_NE(found.front().find("]: per 100 g Energy "), std::string::npos);

  // A search that finds nothing says so and fails, as grep does; the list stays well-formed.
  std::string none, why;
  ASSERT_EQ(RunCli("foods --usda --search xyzzy --format json", &none, &why), 1);
  EXPECT_EQ(none, "{\"usda_foods\": []}\n");
  EXPECT_NE(why.find("no food found for \"xyzzy\""), std::string::npos) << why;
  // One matching word is not enough: "apple" alone finds foods, but together with "xyzzy" it finds
  // none.
  ASSERT_EQ(RunCli("foods --search 'apple xyzzy' --format csv", &none, &why), 1);
  EXPECT_EQ(Lines(none).size(), 1u);  // the header
  EXPECT_NE(why.find("no food found for \"apple xyzzy\""), std::string::npos) << why;
  EXPECT_EQ(RunCli("foods --usda --personal", &none), 2);
  EXPECT_EQ(RunCli("foods --usda --group 3", &none), 2);
}

// A search lists the foods in the order the program's food list shows them.
TEST(CliFoods, SearchOrderIsTheFoodListsOrder) {
  WriteFile("userfood.txt", "\"Apple pie, mine\",120,300\n\"Baked apple\",150,90\n");
  // The food list works on the session of this process, so the session has to open the same
  // userfood.txt that the command reads; otherwise the personal foods would be missing from one
  // side.
  RunningSession().PersonalFoods().Open("userfood.txt");
  for (const char* query : {"apple", "!apple", "pie", "raw"}) {
    CFoodList list{RunningSession().PersonalFoods(), RunningSession().ViewState()};
    list.GlobalSearch(query);
    std::string want;
    for (const SFoodListItem& item : list.Items()) want += std::to_string(item.food) + "\n";
    std::string out;
    ASSERT_EQ(RunCli(std::string("foods --search '") + query + "' --format csv", &out), 0);
    std::string got;
    for (const std::string& line : Lines(out))
      if (line.compare(0, 5, "food,") != 0) got += line.substr(0, line.find(',')) + "\n";
    EXPECT_EQ(got, want) << query;
    // Two empty lists would be equal as well, so each query must find something.
    EXPECT_FALSE(want.empty()) << query;
  }
  // The session outlives this test, so the file opened above is closed again for later ones.
  RunningSession().PersonalFoods().Close();
}

// The personal food file may come from standard input.
TEST(CliFoods, PersonalFoodsFromStandardInput) {
  WriteFile("mine.txt", "\"Granola bar\",28,120\n");
  std::string out, err;
  ASSERT_EQ(RunCli("foods --personal --userfood - --format csv < mine.txt", &out, &err), 0) << err;
  EXPECT_NE(out.find("\n691,Granola bar,,28,,"), std::string::npos) << out;
  ASSERT_EQ(RunCli("add d.ov3 --meal 0 --food 'granola bar' --userfood - < mine.txt", &out, &err),
            0)
      << err;
  // Export is given no food file and still prints the entry, by index and grams. The 28 g are the
  // serving in the record, used because add was given no amount.
  ASSERT_EQ(RunCli("export d.ov3", &out, &err), 0) << err;
  EXPECT_EQ(out, "meal,food,grams\n0,691,28\n");
}

}  // namespace
