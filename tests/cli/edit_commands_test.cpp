#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "day/day_file.h"
#include "support/expect_text.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ExpectHolds;
using orvanel::test::ReadFile;
using orvanel::test::RunCli;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Food 1 (whole milk) is served by the cup of 244 g and has a portion "1 fl oz" of 30.5 g.
const char* const kStart = "meal,food,grams\n0,0,246\n2,1,244\n2,100,256\n";

// Adds the header line that export writes, so that a case lists only its data rows.
std::string Rows(const std::string& body) { return "meal,food,grams\n" + body; }

// Each case starts from the day of kStart (and a personal food file mine.txt), runs one
// command on d.ov3 and reads the day back with export; a failing command leaves the day
// as it was.
TEST(CliEdit, AddRemoveSetTable) {
  struct {
    const char* args;
    int status;
    std::string rows;  // after the command; "" for unchanged
    const char* err;   // a text stderr must hold ("" for none at all)
  } cases[] = {
      {"add d.ov3 --meal 5 --food 1", 0, Rows("0,0,246\n2,1,244\n2,100,256\n5,1,244\n"), ""},
      {"add d.ov3 --meal 5 --food 'Milk, whole (3.25%)' --grams 10", 0,
       Rows("0,0,246\n2,1,244\n2,100,256\n5,1,10\n"), ""},
      {"add d.ov3 --meal 5 --food 'STROGANOFF' --servings 0.5", 0,
       Rows("0,0,246\n2,1,244\n2,100,256\n5,100,128\n"), ""},
      {"add d.ov3 --meal 1 --food 1 --ounces 3", 0, Rows("0,0,246\n1,1,85\n2,1,244\n2,100,256\n"),
       ""},
      {"add d.ov3 --meal 1 --food 1 --amount '2 cups'", 0,
       Rows("0,0,246\n1,1,488\n2,1,244\n2,100,256\n"), ""},
      {"add d.ov3 --meal 1 --food 1 --amount '1/2 Cup'", 0,
       Rows("0,0,246\n1,1,122\n2,1,244\n2,100,256\n"), ""},
      {"add d.ov3 --meal 1 --food 1 --amount '2 fl oz'", 0,
       Rows("0,0,246\n1,1,61\n2,1,244\n2,100,256\n"), ""},
      {"add d.ov3 --meal 1 --food 1 --amount '250 g'", 0,
       Rows("0,0,246\n1,1,250\n2,1,244\n2,100,256\n"), ""},
      {"add d.ov3 --meal 1 --food 1 --amount '1.5 servings'", 0,
       Rows("0,0,246\n1,1,366\n2,1,244\n2,100,256\n"), ""},
      {"add d.ov3 --meal 1 --food 'granola bar' --userfood mine.txt", 0,
       Rows("0,0,246\n1,691,28\n2,1,244\n2,100,256\n"), ""},
      {"remove d.ov3 --meal 2 --entry 0", 0, Rows("0,0,246\n2,100,256\n"), ""},
      {"remove d.ov3 --meal 0 --entry 0", 0, Rows("2,1,244\n2,100,256\n"), ""},
      {"set d.ov3 --meal 2 --entry 1 --grams 7", 0, Rows("0,0,246\n2,1,244\n2,100,7\n"), ""},
      {"set d.ov3 --meal 2 --entry 0 --amount '1 cup'", 0, Rows("0,0,246\n2,1,244\n2,100,256\n"),
       ""},
      {"set d.ov3 --meal 2 --entry 0 --servings 2", 0, Rows("0,0,246\n2,1,488\n2,100,256\n"), ""},
      // Meals by title, entries by their food.
      {"add d.ov3 --meal 'Snack - Evening' --food 1", 0,
       Rows("0,0,246\n2,1,244\n2,100,256\n5,1,244\n"), ""},
      {"remove d.ov3 --meal lunch --food 100", 0, Rows("0,0,246\n2,1,244\n"), ""},
      {"set d.ov3 --meal 2 --food 'Milk, whole (3.25%)' --grams 9", 0,
       Rows("0,0,246\n2,1,9\n2,100,256\n"), ""},
      // Errors: the day stays as it was.
      {"add d.ov3 --meal 0 --food milk", 1, "",
       "orvanel-cli: --food: 12 foods match \"milk\"; name one by index:\n  0  Milk, human\n  1  "
       "Milk, whole (3.25%)\n"},
      {"add d.ov3 --meal 0 --food 'no such food'", 1, "",
       "orvanel-cli: --food: no food is named \"no such food\"\n"},
      {"add d.ov3 --meal 0 --food 691", 1, "", "orvanel-cli: --food: food 691 does not exist\n"},
      {"add d.ov3 --meal 0 --food 692 --userfood mine.txt", 1, "",
       "orvanel-cli: --food: food 692 does not exist\n"},
      {"add d.ov3 --meal 0 --food 1 --amount '2 spoons'", 1, "",
       "orvanel-cli: --amount: cannot read \"2 spoons\"; give grams, oz or servings or one of "
       "this food's portions (1 cup, 1 fl oz, 1 individual school container)\n"},
      {"add d.ov3 --meal 0 --food 1 --servings 300", 2, "",
       "orvanel-cli: --servings: the amount comes to 73200 g, more than 65535 g\n"},
      {"add d.ov3 --meal 0 --food 1 --grams 5 --servings 1", 2, "", "--grams"},
      {"add d.ov3 --meal 0 --food 1 --ounces -1", 2, "",
       "orvanel-cli: --ounces: takes a number greater than 0\n"},
      {"remove d.ov3 --meal 2 --entry 2", 1, "",
       "orvanel-cli: d.ov3: meal 2 has 2 entries, so no entry 2\n"},
      {"remove d.ov3 --meal 0 --food 1", 1, "",
       "orvanel-cli: d.ov3: meal 0 has no entry of 1 Milk, whole (3.25%)\n"},
      {"remove d.ov3 --meal 6 --entry 0", 2, "", "--meal"},
      {"remove d.ov3 --meal 0", 2, "", "--entry"},
      {"remove d.ov3 --meal 0 --entry 0 --food 0", 2, "", "--entry"},
      {"remove missing.ov3 --meal 0 --entry 0", 1, "", "Cannot find this file."},
      {"set d.ov3 --meal 2 --entry 0", 2, "", "Exactly 1 option"},
      {"set d.ov3 --meal 1 --entry 0 --grams 5", 1, "",
       "orvanel-cli: d.ov3: meal 1 has 0 entries, so no entry 0\n"},
  };
  for (const auto& c : cases) {
    WriteFile("start.csv", kStart);
    WriteFile("mine.txt", "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n");
    std::string out, err;
    ASSERT_EQ(RunCli("import start.csv -o d.ov3", &out, &err), 0) << err;
    EXPECT_EQ(RunCli(c.args, &out, &err), c.status) << c.args;
    EXPECT_EQ(out, "") << c.args;
    ExpectHolds(err, c.err, c.args);
    ASSERT_EQ(RunCli("export d.ov3", &out, &err), 0) << c.args << err;
    EXPECT_EQ(out, c.rows.empty() ? std::string(kStart) : c.rows) << c.args;
  }
}

// Every day file among the fixtures comes back from export and import as the bytes the
// program writes for it (the same bytes, for a file the program wrote).
TEST(CliExport, ImportRestoresEveryFixtureDay) {
  std::vector<fs::path> days;
  for (const char* dir : {ORVANEL_FIXTURES, ORVANEL_SOURCE_DIR "/fuzz/seeds"}) {
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".ov3") days.push_back(e.path());
  }
  // With a wrong folder the loop below would have nothing to check and would pass, so too few
  // files is a failure.
  ASSERT_GE(days.size(), 4u);
  for (const fs::path& p : days) {
    CDay day;
    // Files that do not load as a day are passed over, as they have no rows to restore.
    if (LoadDayFile(p, &day) != EDayFileError::kNone) continue;
    std::vector<uint8_t> written;
    // The expected bytes come from writing the loaded day again and not from the file, because a
    // readable file may be laid out differently from what the program writes.
    ASSERT_EQ(WriteDayBytes(day, &written), EDayFileError::kNone) << p;
    std::string out, err;
    ASSERT_EQ(RunCli("export '" + p.string() + "' -o rows.csv", &out, &err), 0) << p << err;
    ASSERT_EQ(RunCli("import rows.csv -o back.ov3", &out, &err), 0) << p << err;
    EXPECT_EQ(ReadFile(TestDir() / "back.ov3"), std::string(written.begin(), written.end())) << p;
    // Through pipes, as a script would.
    ASSERT_EQ(
        RunCli("export - < '" + p.string() + "' | '" ORVANEL_CLI "' import - -o - > piped.ov3",
               &out, &err),
        0)
        << p << err;
    EXPECT_EQ(ReadFile(TestDir() / "piped.ov3"), std::string(written.begin(), written.end())) << p;
  }
  // The seed written by the program itself keeps its bytes.
  const fs::path example = ORVANEL_SOURCE_DIR "/fuzz/seeds/day_file/example.ov3";
  std::string out, err;
  ASSERT_EQ(RunCli("export '" + example.string() + "' | '" ORVANEL_CLI "' import - -o same.ov3",
                   &out, &err),
            0)
      << err;
  // Compares with the file itself, without WriteDayBytes in between, so a change of the written
  // format fails here even if reading and writing still agree with each other.
  EXPECT_EQ(ReadFile(TestDir() / "same.ov3"), ReadFile(example));
}

TEST(CliExport, Errors) {
  WriteFile("bad.ov3", "not a day");
  std::string out, err;
  EXPECT_EQ(RunCli("export bad.ov3", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: bad.ov3: Unexpected file format.\n");
  EXPECT_EQ(RunCli("export missing.ov3 -o x.csv", &out, &err), 1);
  EXPECT_FALSE(fs::exists(TestDir() / "x.csv"));
  WriteFile("d.csv", kStart);
  ASSERT_EQ(RunCli("import d.csv -o d.ov3", &out, &err), 0);
  EXPECT_EQ(RunCli("export d.ov3 -o nowhere/x.csv", &out, &err), 1);
  EXPECT_NE(err.find("nowhere/x.csv"), std::string::npos) << err;
  EXPECT_EQ(RunCli("export d.ov3 -o /dev/full", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: /dev/full: Destination disk drive is full.\n");
}

// "-" is a day from standard input written to standard output: add, set and remove are
// filters, and no file named "-" appears.
TEST(CliEdit, DashIsAFilter) {
  WriteFile("start.csv", kStart);
  std::string out, err;
  ASSERT_EQ(RunCli("import start.csv -o a.ov3", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add - --meal 0 --food 1 < a.ov3 > b.ov3", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("set - --meal 2 --entry 0 --grams 5 < b.ov3 | '" ORVANEL_CLI
                   "' remove - --meal 0 --food 0 > c.ov3",
                   &out, &err),
            0)
      << err;
  ASSERT_EQ(RunCli("export c.ov3", &out, &err), 0) << err;
  EXPECT_EQ(out, Rows("0,1,244\n2,1,5\n2,100,256\n"));
  EXPECT_FALSE(fs::exists(TestDir() / "-"));
  // A failing filter writes nothing at all.
  EXPECT_EQ(RunCli("remove - --meal 1 --entry 0 < a.ov3", &out, &err), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "orvanel-cli: -: meal 1 has 0 entries, so no entry 0\n");
  EXPECT_EQ(RunCli("add - --meal 0 --food 1 < /dev/null", &out, &err), 1);
  EXPECT_EQ(out, "");
}

// An entry named by its food that the meal holds twice is listed, not guessed.
TEST(CliEdit, FoodTwiceInTheMealIsListed) {
  WriteFile("start.csv", "meal,food,grams\n2,1,244\n2,100,256\n2,1,10\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import start.csv -o d.ov3", &out, &err), 0) << err;
  EXPECT_EQ(RunCli("remove d.ov3 --meal 2 --food 1", &out, &err), 1);
  EXPECT_EQ(err,
            "orvanel-cli: d.ov3: meal 2 has 2 entries of 1 Milk, whole (3.25%) (entries 0, 2); "
            "name one with --entry\n");
  ASSERT_EQ(RunCli("export d.ov3", &out, &err), 0);
  EXPECT_EQ(out, "meal,food,grams\n2,1,244\n2,100,256\n2,1,10\n");
}

}  // namespace
