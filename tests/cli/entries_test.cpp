/*
 * Checks the entries command, which prints one row for each food entry of a folder of dated days
 * or of day files named one by one. A week of identical days is made with the import command, so
 * the expected rows differ only in date and file name. The CSV is checked both as exact text and
 * through Python's reader, and JSON lines as exact text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::RunCli;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// A week of dated days in week/, two entries a day (milk at breakfast, a banana at lunch).
void WriteWeek() {
  fs::create_directories(TestDir() / "week");
  WriteFile("rows.csv", "meal,food,grams\nbreakfast,1,244\nlunch,\"Banana, raw\",126\n");
  for (int d = 21; d <= 27; ++d) {
    std::string out, err;
    ASSERT_EQ(RunCli("import rows.csv -o week/2026-12-" + std::to_string(d) + ".ov3", &out, &err),
              0)
        << err;
  }
}

// What a spreadsheet gets: one header with the units, a row per entry with its date, read
// back by Python's csv module.
TEST(CliEntries, AWeekAsCsvForASpreadsheet) {
  WriteWeek();
  std::string out, err;
  ASSERT_EQ(RunCli("entries week --format csv > week.csv", &out, &err), 0) << err;
  // Fourteen rows are seven days of two entries. The reader has to undo the quotes around names
  // that hold a comma, and column 10 is energy_kcal, so 112 is the banana's energy.
  const std::string check =
      "import csv\n"
      "rows = list(csv.reader(open('week.csv', newline='', encoding='utf-8')))\n"
      "head = rows[0]\n"
      "assert head[:9] == ['date','file','meal','title','entry','food','name','amount','grams'], "
      "head\n"
      "assert head[9:] == ['weight_g','energy_kcal','protein_g','carbohydrate_g','total_fat_g',"
      "'cholesterol_mg','sodium_mg','fiber_g','potassium_mg','calcium_mg'], head\n"
      "body = rows[1:]\n"
      "assert len(body) == 14 and all(len(r) == len(head) for r in body), body\n"
      "assert sum(1 for r in rows if r[0] == 'date') == 1\n"
      "assert [r[0] for r in body[:3]] == ['2026-12-21'] * 2 + ['2026-12-22'], body\n"
      "assert body[0][3:9] == ['BREAKFAST','0','1','Milk, whole (3.25%)','1.0 x 1 cup','244'], "
      "body[0]\n"
      "assert body[1][6] == 'Banana, raw' and body[1][10] == '112', body[1]\n";
  WriteFile("check.py", check);
  // A failed assert ends Python with a non-zero status. Script and week.csv are opened by relative
  // names, so the working directory must be the test folder.
  EXPECT_EQ(std::system("python3 check.py"), 0);
}

// The range picks dated days, the nutrients pick columns; JSON lines carry the same rows.
TEST(CliEntries, RangeNutrientsAndFormats) {
  WriteWeek();
  std::string out, err;
  // Without --to the range runs on to the last day file, so the 26th and 27th remain.
  ASSERT_EQ(
      RunCli("entries week --from 2026-12-26 --nutrients energy,sodium --format csv", &out, &err),
      0)
      << err;
  EXPECT_EQ(out,
            "date,file,meal,title,entry,food,name,amount,grams,energy_kcal,sodium_mg\n"
            "2026-12-26,2026-12-26.ov3,0,BREAKFAST,0,1,\"Milk, whole (3.25%)\",1.0 x 1 cup,244,146,"
            "92\n"
            "2026-12-26,2026-12-26.ov3,2,LUNCH,0,426,\"Banana, raw\",1.0 x 1 medium,126,112,1\n"
            "2026-12-27,2026-12-27.ov3,0,BREAKFAST,0,1,\"Milk, whole (3.25%)\",1.0 x 1 cup,244,146,"
            "92\n"
            "2026-12-27,2026-12-27.ov3,2,LUNCH,0,426,\"Banana, raw\",1.0 x 1 medium,126,112,1\n");
  // The missing other.ov3 makes the status 1, but the rows of the first file are still printed. A
  // file named on the command line is shown with the path given, while days found in a folder show
  // just their file name.
  ASSERT_EQ(
      RunCli("entries week/2026-12-21.ov3 other.ov3 --format jsonl --nutrients energy", &out, &err),
      1);
  EXPECT_EQ(
      out,
      "{\"date\": \"2026-12-21\", \"file\": \"week/2026-12-21.ov3\", \"meal\": 0, \"title\": "
      "\"BREAKFAST\", \"entry\": 0, \"food\": 1, \"name\": \"Milk, whole (3.25%)\", \"amount\": "
      "\"1.0 x 1 cup\", \"grams\": 244, \"amounts\": {\"energy\": 146}}\n"
      "{\"date\": \"2026-12-21\", \"file\": \"week/2026-12-21.ov3\", \"meal\": 2, \"title\": "
      "\"LUNCH\", \"entry\": 0, \"food\": 426, \"name\": \"Banana, raw\", \"amount\": \"1.0 x 1 "
      "medium\", \"grams\": 126, \"amounts\": {\"energy\": 112}}\n");
  EXPECT_EQ(err.rfind("orvanel-cli: other.ov3: Cannot find this file.", 0), 0u) << err;
  EXPECT_EQ(RunCli("entries week --nutrients energy,iron", &out, &err), 2);
  EXPECT_EQ(err.rfind("orvanel-cli: --nutrients: must be all, weight, energy,", 0), 0u) << err;
  EXPECT_EQ(RunCli("entries week --from 2026-13-01", &out, &err), 2);
}

}  // namespace
