/*
 * Checks trend and suggest mostly against other commands instead of fixed numbers: the average of
 * trend must equal that of totals over the same files, and the totals suggest promises must equal
 * what show prints once the foods are added. The tests build their days with add, then cut one
 * amounts object out of each JSON output with Total and compare the pieces as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/temp_dir.h"

namespace {

using orvanel::test::RunCli;

// Takes the last object under the key, because show prints the meals' totals before the day's. The
// text stops before the first closing brace, which is enough as the amounts hold no nested object.
// A missing key gives an empty string.
std::string Total(const std::string& json, const std::string& totalKey) {
  const size_t at = json.rfind("\"" + totalKey + "\": {");
  return at == std::string::npos ? "" : json.substr(at, json.find('}', at) - at);
}

TEST(TrendCommand, ListsDatedDaysAndAveragesOverThoseWithAFile) {
  std::string out, err;
  // add creates a day file but not its folder, so the folder has to exist first.
  std::filesystem::create_directory(orvanel::test::TestDir() / "diary");
  ASSERT_EQ(RunCli("add diary/2026-12-01.ov3 --meal 0 --food 1", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add diary/2026-12-03.ov3 --meal 2 --food 300", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("trend diary --format json", &out, &err), 0) << err;
  EXPECT_NE(out.find("{\"days\": [{\"date\": \"2026-12-01\", \"file\": \"2026-12-01.ov3\", "
                     "\"total\": {\"weight\": 244,"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("{\"date\": \"2026-12-03\""), std::string::npos);
  EXPECT_EQ(out.find("2026-12-02"), std::string::npos);  // a gap is no day
  EXPECT_NE(out.find("\"days_with_file\": 2}"), std::string::npos);
  std::string totals;
  ASSERT_EQ(RunCli("totals diary/2026-12-01.ov3 diary/2026-12-03.ov3 --format json", &totals), 0);
  EXPECT_EQ(Total(out, "average"), Total(totals, "average"));

  ASSERT_EQ(RunCli("trend diary --from 2026-12-02 --to 2026-12-31 --format json", &out), 0);
  EXPECT_NE(out.find("\"days_with_file\": 1}"), std::string::npos) << out;

  // The damaged day sets the status to 1 and is named on stderr, yet the average over the two good
  // days is still printed.
  orvanel::test::WriteFile("diary/2026-12-04.ov3", "damaged");
  EXPECT_EQ(RunCli("trend diary", &out, &err), 1);
  EXPECT_NE(err.find("2026-12-04.ov3"), std::string::npos) << err;
  EXPECT_NE(out.find("Average over 2 days with a file"), std::string::npos) << out;

  EXPECT_EQ(RunCli("trend diary --from 2026-13-01", &out, &err), 2);
  EXPECT_EQ(RunCli("trend missing-folder", &out, &err), 1);
  EXPECT_EQ(RunCli("trend", &out, &err), 2);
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
  // The iterator reads from out during the loop, so the adds pass nullptr for their output:
  // writing to out would invalidate it.
  for (std::sregex_iterator it(out.begin(), out.end(), food), end; it != end; ++it, ++count) {
    ASSERT_EQ(RunCli("add day.ov3 --meal 5 --food " + (*it)[1].str() + " --grams " + (*it)[2].str(),
                     nullptr, &err),
              0)
        << err;
  }
  // A pattern that matched nothing would add no food and leave the promise untested.
  EXPECT_GT(count, 0) << out;
  EXPECT_NE(out.find("\"unmet\": ["), std::string::npos);
  std::string shown;
  ASSERT_EQ(RunCli("show day.ov3 --format json", &shown), 0);
  // Cutting 10 and 9 characters removes the two keys with their colon and blank, so only the
  // objects are compared.
  EXPECT_EQ(Total(out, "totals").substr(10), Total(shown, "total").substr(9));

  EXPECT_EQ(RunCli("suggest missing.ov3", &out, &err), 1);
  EXPECT_NE(err.find("Cannot find this file"), std::string::npos) << err;
}

}  // namespace
