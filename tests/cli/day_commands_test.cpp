/*
 * Runs the show, totals, add and import commands on small files in the test directory and checks
 * exit status, both output streams and the files left behind. Day files are written out as byte
 * strings, and the same strings serve as input for show and totals and as the expected result of
 * add and import, which ties reading and writing to one format. Status 0 is success, 1 a file or
 * value that cannot be used, and 2 a command line that cannot be understood. Several tests also
 * check that a failed command leaves an existing file as it was or creates none.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "day/day_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ReadFile;
using orvanel::test::RunCli;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Breakfast: food 0 with 246 g and food 100 with 256 g.
const std::string kExample(
    "\x02\x00\xFF\xFF\x00\x00\x05\x00"
    "CFood\x00\x00\xF6\x00\x01\x80\x64\x00\x00\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
    33);
// Lunch: food 0 with 246 g.
const std::string kMilkLunch(
    "\x00\x00\x00\x00\x01\x00\xFF\xFF\x00\x00\x05\x00"
    "CFood\x00\x00\xF6\x00"
    "\x00\x00\x00\x00\x00\x00",
    27);

// Amounts of a meal without entries. The JSON is compared as text, so the order of keys and the
// spacing count as well.
const std::string kZeroAmounts =
    "{\"weight\": 0, \"energy\": 0, \"protein\": 0, \"carbohydrate\": 0, \"total_fat\": 0, "
    "\"cholesterol\": 0, \"sodium\": 0, \"fiber\": 0, \"potassium\": 0, \"calcium\": 0}";
// Amounts of one 246 g serving of food 0. In a day with nothing else they serve as the entry, the
// meal total and the day total.
const std::string kMilkAmounts =
    "{\"weight\": 246, \"energy\": 171, \"protein\": 2, \"carbohydrate\": 16, \"total_fat\": 10, "
    "\"cholesterol\": 34, \"sodium\": 41, \"fiber\": 0, \"potassium\": 125, \"calcium\": 78}";

// getline drops the newline, so output ending in one yields no extra empty line, and empty output
// yields no lines. A carriage return would stay in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Number of CSV fields of a line (quoted fields may hold commas).
int FieldCount(const std::string& line) {
  // There is one field more than there are separating commas: 1,"Milk, human",246 has three
  // fields. A doubled quotation mark flips the state twice and so changes nothing. An empty line
  // counts as one field.
  int n = 1;
  bool quoted = false;
  for (char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      ++n;
  }
  return n;
}

// The title is inserted without escaping. With no energy to divide by, the fat percentage is
// expected to be 0.
std::string EmptyMealJson(int meal, const std::string& title) {
  return "{\"meal\": " + std::to_string(meal) + ", \"title\": \"" + title +
         "\", \"entries\": [], \"total\": " + kZeroAmounts + ", \"fat_percent\": 0}";
}

}  // namespace

// Compares the whole document, including the closing newline. All six meals appear, empty ones
// too. Fat is 10 g at 9 kcal, 90 of 171 kcal or 52.6 percent, given as 52; the three percentages
// of the day add up to 100.
TEST(CliShow, JsonOfADay) {
  WriteFile("lunch.ov3", kMilkLunch);
  std::string out, err;
  ASSERT_EQ(RunCli("show lunch.ov3 --format json", &out, &err), 0) << err;
  const std::string want =
      "{\"meals\": [" + EmptyMealJson(0, "BREAKFAST") + ", " + EmptyMealJson(1, "SNACK - Morning") +
      ", {\"meal\": 2, \"title\": \"LUNCH\", \"entries\": [{\"food\": 0, \"name\": \"Milk, "
      "human\", "
      "\"serving\": \"1 cup\", \"grams\": 246, \"servings\": 1.0, \"amounts\": " +
      kMilkAmounts + "}], \"total\": " + kMilkAmounts + ", \"fat_percent\": 52}, " +
      EmptyMealJson(3, "SNACK - Afternoon") + ", " + EmptyMealJson(4, "DINNER") + ", " +
      EmptyMealJson(5, "SNACK - Evening") + "], \"total\": " + kMilkAmounts +
      ", \"fat_percent\": 52, \"protein_percent\": 5, \"carbohydrate_percent\": 43}\n";
  EXPECT_EQ(out, want);
}

TEST(CliShow, TextAndCsvOfADay) {
  WriteFile("day.ov3", kExample);
  std::string out;
  ASSERT_EQ(RunCli("show day.ov3", &out), 0);
  const std::vector<std::string> text = Lines(out);
  // Keeps the fixed indexes below within the vector.
  ASSERT_GE(text.size(), 5u);
  EXPECT_EQ(text[0], "BREAKFAST");
  // rfind with position 0 can match only at the very start, so this is a prefix test; the amounts
  // after the energy are left open.
  EXPECT_EQ(text[1].rfind(
                "  0  Milk, human [1 cup], 246 g, 1.0 servings: Weight 246 g, Energy 171 kcal", 0),
            0u)
      << text[1];
  EXPECT_EQ(text[2].rfind("  100  Beef stroganoff [1 cup], 256 g, 1.0 servings: Weight 256 g", 0),
            0u)
      << text[2];
  // The meal total follows its two entries: 246 + 256 = 502 g.
  EXPECT_NE(text[3].find("Weight 502 g"), std::string::npos);
  EXPECT_NE(text[3].find("energy from fat 56%"), std::string::npos);
  EXPECT_EQ(text.back(), "energy from fat 56%, protein 20%, carbohydrate 24%");

  ASSERT_EQ(RunCli("show day.ov3 --format csv", &out), 0);
  const std::vector<std::string> csv = Lines(out);
  // One header, two entries, a total for each of the six meals and one for the day.
  ASSERT_EQ(csv.size(), 1u + 2 + 6 + 1);
  for (const std::string& line : csv) EXPECT_EQ(FieldCount(line), 21) << line;
  // The name holds a comma and must be quoted, or the row would split into 22 fields. The 50
  // characters end inside the weight, so "24" is the start of 246.
  EXPECT_EQ(csv[1].substr(0, 50), "entry,0,BREAKFAST,0,\"Milk, human\",1 cup,246,1.0,24");
  // A total row leaves the five columns that describe a food empty, which keeps the amounts in the
  // same columns as in entry rows. The closing "50" begins 502.
  EXPECT_EQ(csv[3].substr(0, 30), "meal_total,0,BREAKFAST,,,,,,50");
  EXPECT_EQ(csv.back().substr(csv.back().size() - 9), ",56,20,24");
}

// A personal food's name is shown whole, "[" and all, with no serving text.
TEST(CliShow, PersonalFoodNameKeepsItsBracket) {
  // One serving is 28 g with 120 kcal, so the 56 g eaten below must come out as 2.0 servings and
  // 240 kcal.
  WriteFile("userfood.txt", "\"Bar [homemade]\",28,120,2,18,5,0,75,1,90,15\n");
  // Lunch: food 691 with 56 g.
  WriteFile("bar.ov3", std::string("\x00\x00\x00\x00\x01\x00\xFF\xFF\x00\x00\x05\x00"
                                   "CFood\xB3\x02\x38\x00"
                                   "\x00\x00\x00\x00\x00\x00",
                                   27));
  std::string out, err;
  ASSERT_EQ(RunCli("show bar.ov3 --format json", &out, &err), 0) << err;
  EXPECT_NE(
      out.find("{\"food\": 691, \"name\": \"Bar [homemade]\", \"serving\": \"\", "
               "\"grams\": 56, \"servings\": 2.0, \"amounts\": {\"weight\": 56, \"energy\": 240"),
      std::string::npos)
      << out;
}

TEST(CliShow, Errors) {
  // The length is given because the bytes contain zeros, at the first of which a plain string
  // literal would end. The name starts a new literal because C is a hexadecimal digit and would
  // otherwise be read as part of the escape before it. The file names CMeal where the readable
  // ones name CFood.
  WriteFile("bad.ov3", std::string("\x01\x00\xFF\xFF\x00\x00\x05\x00"
                                   "CMeal\x00\x00\x00\x00",
                                   17));
  struct {
    const char* args;
    int status;
    // Empty means that some message is required but its wording is left open.
    std::string err;
  } cases[] = {
      {"show bad.ov3", 1, "orvanel-cli: bad.ov3: Unexpected file format.\n"},
      {"show missing.ov3", 1,
       "orvanel-cli: missing.ov3: Cannot find this file. Please verify that the correct path and "
       "file name are given.\n"},
      {"show", 2, ""},
      {"show a.ov3 b.ov3", 2, ""},
      {"show bad.ov3 --format xml", 2, ""},
      {"show bad.ov3 --format", 2, ""},
  };
  // An existing but unreadable file gives 1 by itself and 2 with a wrong --format, so a mistake on
  // the command line outranks the state of the file.
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(RunCli(c.args, &out, &err), c.status) << c.args;
    EXPECT_EQ(out, "") << c.args;
    if (!c.err.empty()) {
      EXPECT_EQ(err, c.err) << c.args;
    } else {
      EXPECT_NE(err, "") << c.args;
    }
  }
}

TEST(CliTotals, EachFileThenTheAverage) {
  WriteFile("a.ov3", kExample);
  WriteFile("b.ov3", kMilkLunch);
  std::string out, err;
  ASSERT_EQ(RunCli("totals a.ov3 b.ov3 --format json", &out, &err), 0) << err;
  EXPECT_EQ(
      out.rfind("{\"days\": [{\"file\": \"a.ov3\", \"total\": {\"weight\": 502, \"energy\": 574,",
                0),
      0u)
      << out;
  // The closing bracket in the pattern shows that b.ov3 ends the list, so days come in the order
  // of the command line.
  EXPECT_NE(out.find("{\"file\": \"b.ov3\", \"total\": " + kMilkAmounts + "}]"), std::string::npos);
  // (502 + 246) / 2, and (574 + 171) / 2 and (27 + 2) / 2 rounded; fat (36 + 10) / 2 = 23 of
  // 373 kcal.
  EXPECT_NE(out.find("\"average\": {\"weight\": 374, \"energy\": 373, \"protein\": 15,"),
            std::string::npos)
      << out;
  // 23 g of fat at 9 kcal is 207 of 373 kcal, or 55.5 percent, given as 55. The 19 characters
  // include the closing brace and the newline.
  EXPECT_EQ(out.substr(out.size() - 19), "\"fat_percent\": 55}\n");

  ASSERT_EQ(RunCli("totals a.ov3 b.ov3 --format csv", &out), 0);
  const std::vector<std::string> csv = Lines(out);
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[0],
            "kind,file,weight,energy,protein,carbohydrate,total_fat,cholesterol,sodium,fiber,"
            "potassium,calcium,fat_percent");
  EXPECT_EQ(csv[2], "day,b.ov3,246,171,2,16,10,34,41,0,125,78,52");
  // The average belongs to no file, so its file field is empty.
  EXPECT_EQ(csv[3].substr(0, 19), "average,,374,373,15");
}

TEST(CliTotals, UnreadableFileIsReportedAndLeftOut) {
  WriteFile("a.ov3", kExample);
  // The first 20 of 33 bytes: a valid beginning that breaks off among the entries.
  WriteFile("short.ov3", kExample.substr(0, 20));
  std::string out, err;
  // The unreadable file comes first, so the totals of a.ov3 show that the command carries on after
  // it. The status still reports the failure.
  EXPECT_EQ(RunCli("totals short.ov3 a.ov3", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: short.ov3: Unexpected file format.\n");
  const std::vector<std::string> text = Lines(out);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].rfind("a.ov3: Weight 502 g", 0), 0u);
  // The average divides by the days that were read: 502 / 1, not 502 / 2.
  EXPECT_EQ(text[1].rfind("Average over 1 of 2 days: Weight 502 g", 0), 0u);
  EXPECT_EQ(RunCli("totals", &out), 2);
}

TEST(CliAdd, CreatesAndAppends) {
  std::string out, err;
  // The file does not have to exist, and without --grams one serving is added.
  ASSERT_EQ(RunCli("add day.ov3 --meal 0 --food 0", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add day.ov3 --meal 0 --food 100 --grams 256", &out, &err), 0) << err;
  // Two separate adds have to give the same bytes as a day written in one go, so appending leaves
  // no trace in the file.
  EXPECT_EQ(ReadFile(TestDir() / "day.ov3"), kExample) << "one serving of food 0 is 246 g";
  ASSERT_EQ(RunCli("add day.ov3 --meal 5 --food 690 --grams 0", &out, &err), 0) << err;
  const std::string bytes = ReadFile(TestDir() / "day.ov3");
  // Meal 5 is the last in the file, so its new entry ends it. The two zero bytes at the end show
  // that 0 grams is kept as given and not replaced by a serving.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("\x01\x00\x01\x80\xB2\x02\x00\x00", 8));
}

TEST(CliAdd, Errors) {
  WriteFile("bad.ov3", "not a day");
  struct {
    const char* args;
    int status;
    // Null leaves the message unchecked.
    const char* err;
  } cases[] = {
      {"add bad.ov3 --meal 0 --food 1", 1, "orvanel-cli: bad.ov3: Unexpected file format.\n"},
      {"add nowhere/day.ov3 --meal 0 --food 1", 1,
       "orvanel-cli: nowhere/day.ov3: Cannot find this file. Please verify that the correct path "
       "and file name are given.\n"},
      {"add new.ov3 --meal 6 --food 1", 2, nullptr},
      {"add new.ov3 --meal 0 --food 65536", 2, nullptr},
      {"add new.ov3 --meal 0 --food 691", 1, "orvanel-cli: --food: food 691 does not exist\n"},
      {"add new.ov3 --meal 0 --food 1 --grams -1", 2, nullptr},
      {"add new.ov3 --food 1", 2, nullptr},
      {"add --meal 0 --food 1", 2, nullptr},
  };
  // The cases separate two kinds of bad food number: 65536 does not fit in 16 bits and is a usage
  // error, while 691 is a possible number that no food has here, which gives status 1. A missing
  // day file would be created, but a missing directory is a failure.
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(RunCli(c.args, &out, &err), c.status) << c.args;
    if (c.err) {
      EXPECT_EQ(err, c.err) << c.args;
    }
  }
  // A file that is not a day must survive the attempt to add to it, and refused adds must not
  // leave a new file.
  EXPECT_EQ(ReadFile(TestDir() / "bad.ov3"), "not a day");
  EXPECT_FALSE(fs::exists(TestDir() / "new.ov3"));
}

// Adds started at once each count: they wait for each other on the day's lock.
TEST(CliAdd, TwoHundredAddsAtOnceKeepTwoHundredEntries) {
  std::string out, err;
  const std::string cli = std::string("'") + ORVANEL_CLI + "'";
  // RunCli hands its text to a shell, so a whole script can follow the first command. That first
  // add finishes alone and creates the file; then 199 adds run in the background, spread over the
  // six meals by i % 6. A plain wait does not pass on their failures, so each failing add writes
  // to standard error, which must stay empty.
  const std::string script =
      "add day.ov3 --meal 0 --food 1 --grams 1 >/dev/null; for i in $(seq 199); do " + cli +
      " add day.ov3 --meal $((i % 6)) --food $i --grams 1 || echo failed >&2 & done; wait";
  ASSERT_EQ(RunCli(script, &out, &err), 0);
  EXPECT_EQ(err, "");
  ASSERT_EQ(RunCli("show day.ov3 --format csv", &out, &err), 0) << err;
  int entries = 0;
  // Adds one for each line that starts with "entry,", leaving out the header and the totals. A
  // lost update would bring the count below 200.
  for (const std::string& line : Lines(out)) entries += line.rfind("entry,", 0) == 0;
  EXPECT_EQ(entries, 200);
}

TEST(CliImport, BuildsADayFromRows) {
  // Line ends of carriage return and newline, blanks around a field and an empty row are all
  // accepted: the result must equal the plain example byte for byte.
  WriteFile("entries.csv", "meal,food,grams\r\n0,0,246\r\n 0 , 100 ,256\r\n\r\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import entries.csv -o day.ov3", &out, &err), 0) << err;
  EXPECT_EQ(ReadFile(TestDir() / "day.ov3"), kExample);
  WriteFile("header.csv", "meal,food,grams\n");
  ASSERT_EQ(RunCli("import header.csv -o empty.ov3", &out, &err), 0) << err;
  // A header without rows is valid input and gives an empty day, two zero bytes for each of the
  // six meals.
  EXPECT_EQ(ReadFile(TestDir() / "empty.ov3"), std::string(12, '\0'));
}

// The header says where each column is; a meal is its number or its title.
TEST(CliImport, ReadsTheColumnsTheHeaderNames) {
  const struct {
    const char* csv;
    int status;
    const char* err;                                 // after "in.csv:"
    std::vector<std::tuple<int, int, int>> entries;  // meal, food, grams
  } cases[] = {
      {"meal,food,grams\n0,1,100\n", 0, "", {{0, 1, 100}}},
      {"food,grams,meal\n1,100,2\n3,50,0\n", 0, "", {{0, 3, 50}, {2, 1, 100}}},
      {" Grams , MEAL,Food\n7,5,9\n", 0, "", {{5, 9, 7}}},
      {"note,meal,x,food,grams\nhello,Lunch,,4,40\n", 0, "", {{2, 4, 40}}},
      {"meal,food,grams\nBreakfast,1,1\nsnack - MORNING,2,2\nSNACK - Evening,3,3\n",
       0,
       "",
       {{0, 1, 1}, {1, 2, 2}, {5, 3, 3}}},
      {"\n\nmeal,food,grams\n\n0,1,1\n", 0, "", {{0, 1, 1}}},
      {"meal,food,grams\n", 0, "", {}},
      {"0,1,100\n2,3,50\n",
       1,
       "1: the first row must be a header naming the columns meal, food and grams\n",
       {}},
      {"", 1, "1: the first row must be a header naming the columns meal, food and grams\n", {}},
      {"meal,food\n0,1\n", 1, "1: the header has no column \"grams\"\n", {}},
      {"food,grams,amount\n1,2,3\n", 1, "1: the header has no column \"meal\"\n", {}},
      {"meal,food,grams,meal\n0,1,2,3\n", 1, "1: the header names the column \"meal\" twice\n", {}},
      {"meal,food,grams\nBrunch,1,1\n",
       1,
       "2: the meal must be a number from 0 to 5 or the title of a meal\n",
       {}},
      {"note,meal,food,grams\n0,1,1\n",
       1,
       "2: a row takes 4 fields, one for each column of the header\n",
       {}},
  };
  for (const auto& c : cases) {
    // Old content makes both outcomes visible: a successful import has to replace it, a failed one
    // has to leave it alone.
    WriteFile("day.ov3", "previous");
    WriteFile("in.csv", c.csv);
    std::string out, err;
    EXPECT_EQ(RunCli("import in.csv -o day.ov3", &out, &err), c.status) << c.csv;
    EXPECT_EQ(err, c.err[0] ? "orvanel-cli: in.csv:" + std::string(c.err) : "") << c.csv;
    if (c.status != 0) {
      EXPECT_EQ(ReadFile(TestDir() / "day.ov3"), "previous") << c.csv;
      continue;
    }
    CDay want;
    for (const auto& [meal, food, grams] : c.entries) {
      want.Meal(meal).Append(CFood(static_cast<uint16_t>(food), static_cast<uint16_t>(grams)));
    }
    CDay got;
    // Compares the loaded day instead of the bytes, so the cases can list entries by meal although
    // the CSV may give the meals in another order.
    ASSERT_EQ(LoadDayFile(TestDir() / "day.ov3", &got), EDayFileError::kNone) << c.csv;
    EXPECT_EQ(got, want) << c.csv;
  }
}

TEST(CliImport, BadRowsAreReportedAndNothingIsWritten) {
  WriteFile("day.ov3", "previous");
  WriteFile("entries.csv",
            "meal,food,grams\n0,1,100\n6,1,100\n0,5000,100\n0,1,65536\n0,1\n0,1,2,3\n-1,1,1\n"
            "0,no such food,1\n2,3,4\n");
  std::string out, err;
  EXPECT_EQ(RunCli("import entries.csv -o day.ov3", &out, &err), 1);
  // Each bad row gets one message, in file order. A row with too few or too many fields is
  // reported for its count only.
  EXPECT_EQ(err,
            "orvanel-cli: entries.csv:3: the meal must be a number from 0 to 5 or the title of a "
            "meal\n"
            "orvanel-cli: entries.csv:4: food 5000 does not exist\n"
            "orvanel-cli: entries.csv:5: the grams must be a number from 0 to 65535\n"
            "orvanel-cli: entries.csv:6: a row takes 3 fields, one for each column of the header\n"
            "orvanel-cli: entries.csv:7: a row takes 3 fields, one for each column of the header\n"
            "orvanel-cli: entries.csv:8: the meal must be a number from 0 to 5 or the title of a "
            "meal\n"
            "orvanel-cli: entries.csv:9: no food is named \"no such food\"\n");
  EXPECT_EQ(ReadFile(TestDir() / "day.ov3"), "previous");
  EXPECT_EQ(RunCli("import missing.csv -o x.ov3", &out, &err), 1);
  EXPECT_FALSE(fs::exists(TestDir() / "x.ov3"));
  // Without -o there is nowhere to write, which is a usage error even though the input exists.
  EXPECT_EQ(RunCli("import entries.csv", &out, &err), 2);
}

// A report that cannot be written out is a failure with the program's message, not a
// silent success.
TEST(CliOutput, UnwritableOutputIsAnError) {
  // On Linux, writes to this device fail as if the disk were full; other systems may lack it.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  WriteFile("a.ov3", kExample);
  for (const char* args : {"show a.ov3", "show a.ov3 --format json", "totals a.ov3 --format csv",
                           "foods --format json"}) {
    std::string out, err;
    // The shell carries out the redirection in the arguments, so the report goes to the device
    // while the message can still be read from standard error.
    EXPECT_EQ(RunCli(std::string(args) + " >/dev/full", &out, &err), 1) << args;
    EXPECT_EQ(err, "orvanel-cli: standard output: Destination disk drive is full.\n") << args;
  }
  std::string out, err;
  // Starts the command with standard output closed. Writing then fails for a reason other than a
  // full disk, so the general message is expected.
  EXPECT_EQ(RunCli("show a.ov3 >&-", &out, &err), 1);
  EXPECT_EQ(err,
            "orvanel-cli: standard output: An unexpected error occured while writing standard "
            "output.\n");
}

// Input that is no list of rows (a line without end, a device that never ends, a pipe
// that no one writes to) ends the import without a hang or a written day.
TEST(CliImport, EndlessOrBinaryInputEndsTheImport) {
  WriteFile("long.csv", "meal,food,grams\n0,1,100\n" + std::string(100000, ' ') + "0,1,100\n");
  std::string out, err;
  EXPECT_EQ(RunCli("import long.csv -o day.ov3", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: long.csv:3: the row is too long\n");
  // The device delivers zero bytes without a newline or an end, so only a limit on the row's
  // length can stop the reading.
  EXPECT_EQ(RunCli("import /dev/zero -o day.ov3", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: /dev/zero:1: the row is too long\n");
  EXPECT_FALSE(fs::exists(TestDir() / "day.ov3"));

  ASSERT_EQ(::mkfifo((TestDir() / "pipe.ov3").c_str(), 0600), 0);
  // Opening a pipe for reading normally waits for a writer, and here there is none. The command
  // must report the pipe like a missing file instead of waiting.
  EXPECT_EQ(RunCli("show pipe.ov3", &out, &err), 1);
  EXPECT_EQ(err,
            "orvanel-cli: pipe.ov3: Cannot find this file. Please verify that the correct path and "
            "file name are given.\n");
  // With a writer that keeps the pipe open and never writes, a read would wait for ever.
  for (const char* args : {"show pipe.ov3", "totals pipe.ov3", "add pipe.ov3 --meal 0 --food 1"}) {
    // The shell opens the pipe for reading and writing as descriptor 3, which the command
    // inherits. The pipe therefore has a writer, and a read would neither get data nor reach the
    // end.
    EXPECT_EQ(RunCli(std::string("3<>pipe.ov3 ") + args, &out, &err), 1) << args;
    EXPECT_NE(err.find("pipe.ov3: Cannot find this file."), std::string::npos) << args << err;
  }
  // As import input the pipe has no header row to offer, so the import fails and writes no day.
  EXPECT_EQ(RunCli("import pipe.ov3 -o day.ov3", &out, &err), 1) << "no header";
  EXPECT_FALSE(fs::exists(TestDir() / "day.ov3"));
}
