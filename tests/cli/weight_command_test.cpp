/*
 * Drives the weight commands against a log in CSV form and checks what they print, what the file
 * holds after, and what they refuse. The units come from the person's profile, which the tests set
 * before running a command, while the file itself stays in kilograms and centimetres. The first
 * test is one long story in which later numbers, above all the trend, depend on the weights
 * logged, replaced and removed earlier.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/profile.h"
#include "calc/person.h"
#include "diary/day_date.h"
#include "support/temp_dir.h"

namespace {

using orvanel::test::ReadFile;
using orvanel::test::RunCli;
using orvanel::test::TestDir;

// Reads the stored person, changes the units and writes everything back, so the other fields keep
// their values. It has to run before the command that should see the new units.
void UseUnits(EUnitSystem units) {
  CProfile profile(CProfile::DefaultPath());
  SPerson p = ReadPerson(profile);
  p.units = units;
  ASSERT_TRUE(WritePerson(profile, p));
}

TEST(WeightCommand, LogsReplacesListsAndRemovesInThePersonsUnits) {
  std::filesystem::create_directories(TestDir() / "diary");
  UseUnits(EUnitSystem::kMetric);
  std::string out, err;
  ASSERT_EQ(RunCli("weight add 2026-12-02 81.4 --fat 22.5 --waist 35in --note 'new, scale'"
                   " --diary diary",
                   &out, &err),
            0)
      << err;
  EXPECT_EQ(out, "2026-12-02: 81.4 kg logged\n");
  // Logged second but dated first: the file below must come out in date order. 180 lb is 180 x
  // 0.45359237 = 81.647 kg.
  ASSERT_EQ(RunCli("weight add 2026-12-01 180lb --diary diary", &out, &err), 0) << err;
  // Replacing a date replaces its whole row: the fat, waist and note given with 81.4 are gone from
  // the file below.
  ASSERT_EQ(RunCli("weight add 2026-12-02 81.2 --diary diary", &out, &err), 0) << err;
  EXPECT_EQ(out, "2026-12-02: 81.2 kg logged, in place of 81.4 kg\n");
  EXPECT_EQ(ReadFile("diary/weight.csv"),
            "date,weight_kg,body_fat_percent,waist_cm,note\r\n"
            "2026-12-01,81.647,,,\r\n"
            "2026-12-02,81.2,,,\r\n");

  ASSERT_EQ(
      RunCli("weight add 2026-12-03 80.9 --waist 90 --note 'a \"b\", c' --diary diary", &out, &err),
      0)
      << err;
  ASSERT_EQ(RunCli("weight list --diary diary", &out, &err), 0) << err;
  // The trend starts at the first weight and moves a tenth of the way towards each later one:
  // 81.647, then 81.647 - 0.0447 = 81.602, then 81.602 - 0.0702 = 81.532.
  EXPECT_EQ(out,
            "2026-12-01  81.6 kg  (trend 81.6 kg)\n"
            "2026-12-02  81.2 kg  (trend 81.6 kg)\n"
            "2026-12-03  80.9 kg  (trend 81.5 kg)  waist 90 cm  a \"b\", c\n");
  ASSERT_EQ(RunCli("weight list --diary diary --from 2026-12-03 --format csv", &out, &err), 0);
  // The trend is still 81.532 although --from hides the earlier days, so it is worked out over the
  // whole log before rows are left out. Quotes inside the note are doubled, as CSV wants.
  EXPECT_EQ(out,
            "date,weight_kg,trend_weight_kg,body_fat_percent,waist_cm,note\n"
            "2026-12-03,80.9,81.532,,90,\"a \"\"b\"\", c\"\n");
  ASSERT_EQ(RunCli("weight list --diary diary --to 2026-12-01 --format json", &out, &err), 0);
  EXPECT_EQ(out,
            "{\"weights\": [{\"date\": \"2026-12-01\", \"weight\": 81.647, \"trend_weight\": "
            "81.647, \"body_fat_percent\": null, \"waist_cm\": null, \"note\": \"\"}]}\n");
  ASSERT_EQ(RunCli("weight list --diary diary --format jsonl", &out, &err), 0);
  // JSON lines have no header, so three weights make three lines.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);

  // In pounds a bare number is pounds.
  UseUnits(EUnitSystem::kUs);
  ASSERT_EQ(RunCli("weight remove 2026-12-03 --diary diary", &out, &err), 0) << err;
  // The 80.9 kg of the file shown in pounds: 80.9 / 0.45359237 = 178.35, rounded to 178.4.
  EXPECT_EQ(out, "2026-12-03: 178.4 lb removed\n");
  ASSERT_EQ(RunCli("weight add 2026-12-03 178 --diary diary", &out, &err), 0) << err;
  EXPECT_EQ(out, "2026-12-03: 178 lb logged\n");
  // --units goes before the profile's pounds for this one command.
  ASSERT_EQ(RunCli("weight list --diary diary --from 2026-12-03 --units metric", &out, &err), 0);
  EXPECT_EQ(out, "2026-12-03  80.7 kg  (trend 81.5 kg)\n");
}

TEST(WeightCommand, RefusesWhatNoScaleSaysAndLeavesTheLogAlone) {
  std::filesystem::create_directories(TestDir() / "diary");
  UseUnits(EUnitSystem::kMetric);
  std::string out, err;
  ASSERT_EQ(RunCli("weight add 2026-12-01 80 --diary diary", &out, &err), 0) << err;
  // Taken after one good weight, so the comparison at the end covers a log with something in it to
  // lose.
  const std::string before = ReadFile("diary/weight.csv");
  struct SCase {
    const char* args;
    int status;
    const char* message;  // a part of it
  } cases[] = {
      // A value out of its range or not read is the command line's mistake, as everywhere.
      {"add 2026-12-02 19.9", 2, "out of range"},
      {"add 2026-12-02 882lb", 2, "out of range"},
      {"add 2026-12-02 heavy", 2, "heavy"},
      {"add 2026-12-02 80 --fat 0.5", 2,
       "orvanel-cli: --fat: takes a percentage from 1 to 80, not 0.5"},
      {"add 2026-12-02 80 --waist 3.5m", 2, "orvanel-cli: --waist: "},
      {"add 2026-02-30 80", 2, "Not a date YYYY-MM-DD: 2026-02-30"},
      {"add 10000-01-01 80", 2, "10000-01-01"},
      {"remove 2026-12-05", 1, "No weight logged for 2026-12-05 in diary."},
      {"remove yesterday", 2, "yesterday"},
      {"list --from 2026-12", 2, "2026-12"},
      {"add", 2, ""},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(RunCli(std::string("weight ") + c.args + " --diary diary", &out, &err), c.status)
        << c.args;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
  }
  EXPECT_EQ(ReadFile("diary/weight.csv"), before);
  // A folder named that is not there is not made.
  EXPECT_EQ(RunCli("weight add 80 --diary missing", &out, &err), 1);
  // Status 1 alone would not show this: the command could have made the folder before it failed.
  EXPECT_FALSE(std::filesystem::exists(TestDir() / "missing"));
}

TEST(WeightCommand, TheProfilesDiaryFolderByDefault) {
  std::string out, err;
  // Without a folder of its own the profile's default folder is made for the first weight.
  ASSERT_EQ(RunCli("weight add 2026-12-01 180", &out, &err), 0) << err;
  // No units were set here, and a bare 180 is taken as pounds.
  EXPECT_EQ(out, "2026-12-01: 180 lb logged\n");
  EXPECT_NE(ReadFile(TestDir() / "Documents/Orvanel/weight.csv").find("2026-12-01,81.647,"),
            std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat((TestDir() / "Documents/Orvanel/weight.csv").c_str(), &st), 0);
  // The mask leaves the permission bits: the log may be read and written by its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(RunCli("weight list --format csv", &out, &err), 0) << err;
  EXPECT_NE(out.find("\n2026-12-01,81.647,81.647,,,\n"), std::string::npos) << out;
}

}  // namespace
