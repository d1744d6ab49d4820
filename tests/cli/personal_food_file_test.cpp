#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::RunCli;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

const char* const kBar = "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n";

// A day of one personal food (691, the first line) and one built-in food.
void WriteBarDay() {
  WriteFile("mine.txt", kBar);
  std::string out, err;
  ASSERT_EQ(RunCli("add d.ov3 --meal 0 --food 691 --userfood mine.txt", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("add d.ov3 --meal 2 --food 1", &out, &err), 0) << err;
  fs::remove(TestDir() / "mine.txt");
}

// The file is found as the desktop program finds it: --userfood, else the profile's, else
// userfood.txt in the current folder.
TEST(CliPersonalFoodFile, FoundAsTheDesktopProgramFindsIt) {
  WriteBarDay();
  fs::create_directories(TestDir() / "elsewhere");
  WriteFile("elsewhere/foods.txt", kBar);
  WriteFile("other.txt", "\"Oat bar\",28,200,2,18,5,0,75,1,90,15\n");
  std::string out, err;

  CProfile profile(CProfile::DefaultPath());
  ASSERT_TRUE(
      WriteProfileText(kPersonalFoodFile, (TestDir() / "elsewhere/foods.txt").string(), profile));
  ASSERT_EQ(RunCli("totals d.ov3 --format csv", &out, &err), 0) << err;
  EXPECT_NE(out.find("\nday,d.ov3,272,266,"), std::string::npos) << out;
  EXPECT_EQ(err, "");
  ASSERT_EQ(RunCli("totals d.ov3 --format csv --userfood other.txt", &out, &err), 0) << err;
  EXPECT_NE(out.find("\nday,d.ov3,272,346,"), std::string::npos) << out;

  // A profile naming a file that is gone is an error naming it, as --userfood would be.
  fs::remove(TestDir() / "elsewhere/foods.txt");
  EXPECT_EQ(RunCli("totals d.ov3", &out, &err), 1);
  EXPECT_EQ(err.substr(0, err.find(':', 13)),
            "orvanel-cli: " + (TestDir() / "elsewhere/foods.txt").string());

  ASSERT_TRUE(WriteProfileText(kPersonalFoodFile, "", profile));
  WriteFile("userfood.txt", kBar);
  ASSERT_EQ(RunCli("show d.ov3 --format jsonl", &out, &err), 0) << err;
  EXPECT_NE(out.find("\"name\": \"Granola bar\""), std::string::npos) << out;
}

// Without the file the day's personal entries would total as nothing: each is named on
// stderr, the report still comes, and --strict makes it an error.
TEST(CliPersonalFoodFile, MissingFoodsAreNamedAndStrictFails) {
  WriteBarDay();
  const std::string warning =
      "orvanel-cli: d.ov3: meal 0 entry 0: food 691 is not in the personal food file "
      "userfood.txt\n";
  std::string out, err;
  for (const char* cmd : {"show d.ov3", "totals d.ov3", "entries d.ov3"}) {
    EXPECT_EQ(RunCli(cmd, &out, &err), 0) << cmd;
    EXPECT_EQ(err, warning) << cmd;
    EXPECT_FALSE(out.empty()) << cmd;
    EXPECT_EQ(RunCli(std::string(cmd) + " --strict", &out, &err), 1) << cmd;
    EXPECT_EQ(err, warning) << cmd;
  }
  // A file too short for the day is the same: its second line is not there.
  WriteFile("userfood.txt", std::string(kBar) + kBar);
  ASSERT_EQ(RunCli("add d.ov3 --meal 1 --food 692", &out, &err), 0) << err;
  WriteFile("userfood.txt", kBar);
  EXPECT_EQ(RunCli("show d.ov3 --strict", &out, &err), 1);
  EXPECT_EQ(err,
            "orvanel-cli: d.ov3: meal 1 entry 0: food 692 is not in the personal food file "
            "userfood.txt\n");
}

}  // namespace
