#include "diary/diary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <unistd.h>

#include <ctime>

#include "app/session.h"
#include "day/day_file.h"
#include "diary/day_date.h"
#include "support/temp_dir.h"

namespace {

using orvanel::test::TestDir;

SDayDate D(const char* iso) { return *ParseIsoDate(iso); }

TEST(DayDate, FileNamesAreDatedByTheDateTheyHold) {
  struct SCase {
    const char* name;
    const char* date;  // nullptr: dated by its time instead
  } cases[] = {
      {"2026-12-23.ov3", "2026-12-23"},
      {"breakfast 2026-01-05 late.ov3", "2026-01-05"},
      {"20261223.ov3", "2026-12-23"},
      {"day-20240229.ov3", "2024-02-29"},  // a leap day
      {"day-20230229.ov3", nullptr},       // not a real date
      {"2026-13-01.ov3", nullptr},         // month 13
      {"2026-02-30.ov3", nullptr},
      {"120261223.ov3", nullptr},  // part of a longer number
      {"2026-12-233.ov3", nullptr},
      {"2026-12-23x20250101.ov3", "2026-12-23"},  // the dashed form comes first
      {"x20250101 2026-12-23.ov3", "2026-12-23"},
      {"VM1.ov3", nullptr},
      {"", nullptr},
  };
  for (const SCase& c : cases) {
    const auto d = DateInFileName(c.name);
    if (c.date == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.name << " -> " << IsoDateText(*d);
    } else {
      ASSERT_TRUE(d.has_value()) << c.name;
      EXPECT_EQ(IsoDateText(*d), c.date) << c.name;
    }
  }
  EXPECT_EQ(DiaryFileName(D("2026-03-07")), "2026-03-07.ov3");
  EXPECT_FALSE(ParseIsoDate("2026-3-07").has_value());
  EXPECT_FALSE(ParseIsoDate("2026-03-07 ").has_value());
}

void SaveDay(const std::filesystem::path& p, uint16_t food, uint16_t grams) {
  CDay day;
  day.Meal(0).Append(CFood(food, grams));
  day.Meal(4).Append(CFood(static_cast<uint16_t>(food + 1), grams));
  ASSERT_EQ(SaveDayFile(p, day), EDayFileError::kNone);
}

void SetModified(const std::filesystem::path& p, int y, int m, int d) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  const timeval tv[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
  ASSERT_EQ(utimes(p.c_str(), tv), 0);
}

// A folder of days with gaps, one undated name, one damaged file and one duplicate date.
class DiaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestDir() / "diary";
    std::filesystem::create_directories(dir);
    SaveDay(dir / "2026-12-01.ov3", 10, 200);
    SaveDay(dir / "2026-12-02.ov3", 20, 150);
    SaveDay(dir / "20261205.ov3", 30, 300);
    SaveDay(dir / "lunch.ov3", 40, 100);  // dated by its time: 2026-12-07
    SetModified(dir / "lunch.ov3", 2026, 12, 7);
    SaveDay(dir / "old.ov3", 50, 100);  // same date as a named file: the named one wins
    SetModified(dir / "old.ov3", 2026, 12, 2);
    orvanel::test::WriteFile(dir / "2026-12-08.ov3", "not a day");
    orvanel::test::WriteFile(dir / "2026-12-09.txt", "not a day file");
    ASSERT_EQ(mkfifo((dir / "2026-12-10.ov3").c_str(), 0600), 0);  // never opened
  }
  std::filesystem::path dir;
};

TEST_F(DiaryFolder, ScanDatesEachFileOncePerDay) {
  std::vector<SDiaryFile> files;
  std::string error;
  ASSERT_TRUE(ScanDiary(dir, &files, &error)) << error;
  std::vector<std::string> got;
  for (const SDiaryFile& f : files)
    got.push_back(IsoDateText(f.date) + " " + f.path.filename().string());
  EXPECT_EQ(got, (std::vector<std::string>{"2026-12-01 2026-12-01.ov3", "2026-12-02 2026-12-02.ov3",
                                           "2026-12-05 20261205.ov3", "2026-12-07 lunch.ov3",
                                           "2026-12-08 2026-12-08.ov3"}));
  EXPECT_FALSE(ScanDiary(dir / "missing", &files, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(DiaryFolder, TrendLeavesGapsOutAndAveragesLikeTotals) {
  std::vector<SDiaryFile> files;
  std::string error;
  ASSERT_TRUE(ScanDiary(dir, &files, &error));
  const STrend t =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2026-12-02"), D("2026-12-08"));
  ASSERT_EQ(t.days.size(), 3u);  // 12-02, 12-05, 12-07; 12-01 lies before the range
  EXPECT_EQ(t.days[0].file, "2026-12-02.ov3");
  EXPECT_EQ(t.days[2].file, "lunch.ov3");
  ASSERT_EQ(t.failures.size(), 1u);
  EXPECT_EQ(t.failures[0].file, "2026-12-08.ov3");
  EXPECT_EQ(t.failures[0].error, EDayFileError::kFormat);

  // The same files through orvanel-cli totals give the same average.
  std::string out, err;
  ASSERT_EQ(orvanel::test::RunCli("totals --format json '" + (dir / "2026-12-02.ov3").string() +
                                      "' '" + (dir / "20261205.ov3").string() + "' '" +
                                      (dir / "lunch.ov3").string() + "'",
                                  &out, &err),
            0)
      << err;
  CNutrients sum;
  for (const STrendDay& d : t.days) {
    CDay day;
    ASSERT_EQ(LoadDayFile(dir / d.file, &day), EDayFileError::kNone);
    EXPECT_EQ(day.Totals(RunningSession().PersonalFoods()), d.total);
    sum.Add(d.total);
  }
  EXPECT_EQ(t.average, sum.DivideBy(3));
  const std::string avg = out.substr(out.find("\"average\""));
  EXPECT_NE(avg.find("\"energy\": " + std::to_string(t.average[kEnergy])), std::string::npos)
      << out;
  EXPECT_NE(avg.find("\"sodium\": " + std::to_string(t.average[kSodium])), std::string::npos)
      << out;

  const STrend empty =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2027-01-01"), D("2027-01-31"));
  EXPECT_TRUE(empty.days.empty());
  EXPECT_EQ(empty.average, CNutrients());
}

}  // namespace
