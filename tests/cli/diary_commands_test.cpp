/*
 * Runs the trend and suggest commands as a user would and checks exit status, standard output and
 * error text. The tests build their diary in the test folder, through the add command or by saving
 * day files and a weight log directly, and then read the answers as JSON, text or CSV. Figures
 * that two commands must agree on are cut out of both outputs and compared as text. Later steps in
 * a test rely on files left by earlier ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "day/day_file.h"
#include "diary/day_date.h"
#include "diary/weight_log.h"
#include "food/food_compute.h"
#include "support/temp_dir.h"

namespace {

using orvanel::test::RunCli;

// Cuts a flat object out of JSON output, from its quoted key up to the first closing brace, which
// is left out. The search starts at the end, so the last object under the key wins, and the quote
// and brace in the pattern keep "total" from matching "totals" or a plain number. An absent key
// gives an empty string.
std::string Total(const std::string& json, const std::string& totalKey) {
  const size_t at = json.rfind("\"" + totalKey + "\": {");
  return at == std::string::npos ? "" : json.substr(at, json.find('}', at) - at);
}

TEST(TrendCommand, ListsDatedDaysAndAveragesOverThoseWithAFile) {
  std::string out, err;
  std::filesystem::create_directory(orvanel::test::TestDir() / "diary");
  ASSERT_EQ(RunCli("add diary/2026-12-01.ov3 --meal 0 --food 1", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add diary/2026-12-03.ov3 --meal 2 --food 300", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("trend diary --format json", &out, &err), 0) << err;
  EXPECT_NE(out.find("{\"days\": [{\"date\": \"2026-12-01\", \"file\": \"2026-12-01.ov3\", "
                     "\"empty\": false, \"total\": {\"weight\": 244,"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("{\"date\": \"2026-12-03\""), std::string::npos);
  EXPECT_EQ(out.find("2026-12-02"), std::string::npos);  // a gap is no day
  EXPECT_NE(out.find("\"days_with_file\": 2, \"days_with_food\": 2, \"empty_days\": 0, "
                     "\"maintenance_missing\": \"2 of 14 days, 0 of 8 weights\"}"),
            std::string::npos)
      << out;
  std::string totals;
  ASSERT_EQ(RunCli("totals diary/2026-12-01.ov3 diary/2026-12-03.ov3 --format json", &totals), 0);
  // To agree with totals over the same two files, trend must divide by the two days that have a
  // file, not by the three days they span.
  EXPECT_EQ(Total(out, "average"), Total(totals, "average"));

  ASSERT_EQ(RunCli("trend diary --from 2026-12-02 --to 2026-12-31 --format json", &out), 0);
  EXPECT_NE(out.find("\"days_with_file\": 1,"), std::string::npos) << out;

  orvanel::test::WriteFile("diary/2026-12-04.ov3", "damaged");
  // A damaged day makes the exit status 1 and is named on standard error, yet the two readable
  // days are still averaged and printed.
  EXPECT_EQ(RunCli("trend diary", &out, &err), 1);
  EXPECT_NE(err.find("2026-12-04.ov3"), std::string::npos) << err;
  EXPECT_NE(out.find("Average over 2 days with food"), std::string::npos) << out;

  EXPECT_EQ(RunCli("trend diary --from 2026-13-01", &out, &err), 2);
  EXPECT_EQ(RunCli("trend missing-folder", &out, &err), 1);
  EXPECT_EQ(RunCli("trend diary --from 2027-01-01 --to 2027-01-31", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: diary: No day files between 2027-01-01 and 2027-01-31 in diary.\n");
  EXPECT_EQ(out, "");
}

// Four weeks of 2,000 kcal a day (one personal food of 2,000 kcal in 100 g) and a weight
// falling by 0.1 kg a day.
void WriteSteadyLoss(const std::filesystem::path& dir, int days) {
  orvanel::test::WriteFile("userfood.txt", "\"Ration\",100,2000,50,300,60,0,100,10,500,100\r\n");
  std::filesystem::create_directories(dir);
  std::string log = "date,weight_kg,body_fat_percent,waist_cm,note\n";
  SDayDate d = *ParseIsoDate("2026-12-01");
  for (int i = 0; i < days; ++i, d += std::chrono::days(1)) {
    CDay day;
    day.Meal(2).Append(CFood(kFirstPersonalFood, 100));
    ASSERT_EQ(SaveDayFile(dir / DiaryFileName(d), day), EDayFileError::kNone);
    // The trailing commas leave the last three of the header's five columns empty. Weights start
    // at 80 and reach 77.3 on the 28th day.
    log += IsoDateText(d) + "," + WeightNumberText(80 - 0.1 * i) + ",,,\n";
  }
  orvanel::test::WriteFile(dir / "weight.csv", log);
}

TEST(TrendCommand, EstimatesMaintenanceFromIntakeAndWeights) {
  const auto dir = orvanel::test::TestDir() / "diary";
  WriteSteadyLoss(dir, 28);
  // Without a folder the profile's diary folder is read.
  orvanel::test::WriteFile(".config/orvanel.ini", "[Diary]\nFolder=" + dir.string() + "\n");
  std::string out, err;
  ASSERT_EQ(RunCli("trend --format json", &out, &err), 0) << err;
  // Eating 2,000 kcal while losing 0.1 kg a day gives 2,770: the loss accounts for 770 kcal a day,
  // or 7,700 per kg. Intake and loss are constant here, and low and high coincide with the
  // estimate.
  EXPECT_NE(out.find("\"maintenance\": {\"kcal\": 2770, \"low\": 2770, \"high\": 2770, "
                     "\"days\": 28, \"weights\": 28}}"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"energy\": 2000,"), std::string::npos);
  // On the second day the weight drops from 80 to 79.9 and the trend follows by a tenth of that,
  // to 79.99.
  EXPECT_NE(out.find("\"weight\": 79.9, \"trend_weight\": 79.99}"), std::string::npos) << out;
  ASSERT_EQ(RunCli("trend", &out, &err), 0) << err;
  EXPECT_NE(out.find("\nMaintenance from your diary: 2770 kcal a day (2770 to 2770), from 28 days "
                     "with food and 28 weights.\n"),
            std::string::npos)
      << out;

  // Ten days are too few; an empty day file is shown, left out and said to be.
  ASSERT_EQ(SaveDayFile(dir / "2026-12-29.ov3", CDay()), EDayFileError::kNone);
  // From 20 to 28 December there are nine days with food and nine weights; the 29th adds the empty
  // file. The weights reach the 8 needed but the days fall short of 14, so no estimate is given.
  ASSERT_EQ(RunCli("trend diary --from 2026-12-20 --format json", &out, &err), 0) << err;
  EXPECT_NE(out.find("\"empty\": true"), std::string::npos);
  // The divisor is nine: counting the empty day would give 90 g and 1,800 kcal.
  EXPECT_NE(out.find("\"average\": {\"weight\": 100, \"energy\": 2000,"), std::string::npos);
  EXPECT_NE(out.find("\"days_with_file\": 10, \"days_with_food\": 9, \"empty_days\": 1, "
                     "\"maintenance_missing\": \"9 of 14 days, 9 of 8 weights\"}"),
            std::string::npos)
      << out;
  ASSERT_EQ(RunCli("trend diary --from 2026-12-20", &out, &err), 0) << err;
  EXPECT_NE(out.find("2026-12-29 2026-12-29.ov3: empty; trend "), std::string::npos) << out;
  EXPECT_NE(out.find("\nDay files without entries, shown as empty and left out of the averages: 1."
                     "\nMaintenance from your diary needs more: 9 of 14 days, 9 of 8 weights.\n"),
            std::string::npos)
      << out;
  ASSERT_EQ(RunCli("trend diary --format csv", &out, &err), 0) << err;
  EXPECT_NE(out.find(",calcium,weight_kg,trend_weight_kg\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nempty,2026-12-29,2026-12-29.ov3,0,0,0,0,0,0,0,0,0,0,,"), std::string::npos)
      << out;

  // A weight log line it cannot read is named, and the rest is read.
  orvanel::test::WriteFile(dir / "weight.csv",
                           orvanel::test::ReadFile(dir / "weight.csv") + "2026-12-30,heavy\n");
  ASSERT_EQ(RunCli("trend diary --format json", &out, &err), 0) << err;
  EXPECT_NE(err.find("weight.csv: line 30 cannot be read"), std::string::npos) << err;
  EXPECT_NE(out.find("\"weights\": 28}"), std::string::npos) << out;
}

// The suggested foods, added to the day, give the totals the suggestion promised.
TEST(SuggestCommand, TheSuggestedFoodsGiveThePromisedTotals) {
  std::string out, err;
  ASSERT_EQ(RunCli("add day.ov3 --meal 0 --food 1", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add day.ov3 --meal 2 --food 300", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add day.ov3 --meal 4 --food 100", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("suggest day.ov3 --format json", &out, &err), 0) << err;
  const std::regex food("\\{\"food\": (\\d+), \"name\": \"[^\"]*\", \"grams\": (\\d+), ");
  int count = 0;
  // The iterator points into out, so add gets nullptr for its standard output; changing out inside
  // the loop would invalidate the iterator.
  for (std::sregex_iterator it(out.begin(), out.end(), food), end; it != end; ++it, ++count) {
    ASSERT_EQ(RunCli("add day.ov3 --meal 5 --food " + (*it)[1].str() + " --grams " + (*it)[2].str(),
                     nullptr, &err),
              0)
        << err;
  }
  EXPECT_GT(count, 0) << out;
  EXPECT_NE(out.find("\"unmet\": ["), std::string::npos);
  std::string shown;
  ASSERT_EQ(RunCli("show day.ov3 --format json", &shown), 0);
  // The offsets skip the key, colon and space, 10 characters for "totals" and 9 for "total", so
  // both texts start at the brace. Equality also shows that suggest left day.ov3 alone: foods it
  // had added itself would count twice.
  EXPECT_EQ(Total(out, "totals").substr(10), Total(shown, "total").substr(9));

  EXPECT_EQ(RunCli("suggest missing.ov3", &out, &err), 1);
  EXPECT_NE(err.find("Cannot find this file"), std::string::npos) << err;
}

// A day far over the sodium limit: the answer names the excess with the entry that gives it
// and the swap, prints the ranges it aimed at and says whether the search was complete; the
// text says the same in words.
TEST(SuggestCommand, AnExcessIsNamedAndTheRangesPrinted) {
  std::string out, err;
  ASSERT_EQ(RunCli("add salty.ov3 --meal 2 --food \"Soy sauce\" --grams 160", &out, &err), 0)
      << err;
  ASSERT_EQ(RunCli("suggest salty.ov3 --format json", &out, &err), 0) << err;
  EXPECT_NE(out.find("\"excess\": [{\"nutrient\": \"sodium\", \"total\": "), std::string::npos)
      << out;
  EXPECT_NE(out.find("\"most_from\": [{\"food\": 199, \"name\": \"Soy sauce\"}], \"swap\": {"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"ranges\": {\"energy\": {\"low\": "), std::string::npos) << out;
  // Either value passes: the test asks that the outcome is stated, not which one it is.
  EXPECT_TRUE(out.find("\"complete\": true}") != std::string::npos ||
              out.find("\"complete\": false}") != std::string::npos)
      << out;
  ASSERT_EQ(RunCli("suggest salty.ov3", &out, &err), 0) << err;
  EXPECT_NE(out.find("times the limit of"), std::string::npos) << out;
  EXPECT_NE(out.find("most from Soy sauce; try "), std::string::npos) << out;
  EXPECT_NE(out.find("Aimed at: Energy "), std::string::npos) << out;
  EXPECT_NE(out.find("Sodium up to "), std::string::npos) << out;
}

}  // namespace
