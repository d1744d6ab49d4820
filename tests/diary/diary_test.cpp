/*
 * Takes diary folders on disk along the path from file name to trend: a name or a modification
 * time dates each file, a scan keeps one file a day, and a trend loads and averages those in its
 * range. The helpers write real day files, and most expected averages are added up again from the
 * days' own totals. A trend works from the list a scan made, so each test scans after its files
 * are written.
 */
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

const char* const kKeys[kNutrientCount] = {"weight",    "energy",      "protein", "carbohydrate",
                                           "total_fat", "cholesterol", "sodium",  "fiber",
                                           "potassium", "calcium"};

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
      // The message reads *d only when the check fails, which is just when d holds a date.
      EXPECT_FALSE(d.has_value()) << c.name << " -> " << IsoDateText(*d);
    } else {
      ASSERT_TRUE(d.has_value()) << c.name;
      EXPECT_EQ(IsoDateText(*d), c.date) << c.name;
    }
  }
  EXPECT_EQ(DiaryFileName(D("2026-03-07")), "2026-03-07.ov3");
  // Parsing is strict where the search in file names is lenient: a month of one digit or a
  // trailing space is refused.
  EXPECT_FALSE(ParseIsoDate("2026-3-07").has_value());
  EXPECT_FALSE(ParseIsoDate("2026-03-07 ").has_value());
}

// Puts food in one meal and the next food number in another, so a day's total has to draw on more
// than one meal. A failed ASSERT_EQ leaves only this helper; the calling test runs on.
void SaveDay(const std::filesystem::path& p, uint16_t food, uint16_t grams) {
  CDay day;
  day.Meal(0).Append(CFood(food, grams));
  day.Meal(4).Append(CFood(static_cast<uint16_t>(food + 1), grams));
  ASSERT_EQ(SaveDayFile(p, day), EDayFileError::kNone);
}

void SetModified(const std::filesystem::path& p, int y, int m, int d) {
  // tm counts years from 1900 and months from 0, so December 2026 is 126 and 11. Noon keeps the
  // date clear of midnight, and -1 lets mktime work out whether summer time applies.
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
    // A FIFO with a day's name: a plain open for reading would wait for a writer, so code that
    // opened it would hang the test.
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
  // In order of date, not of name. The damaged 2026-12-08.ov3 is still listed, because its fault
  // shows only when the trend loads it; old.ov3, the .txt file and the FIFO are left out.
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
  // The damaged file lies on the last day of the range, which is included. It counts as a failure
  // and not as a day, so the average below divides by 3, not 4.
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
  // Each file is loaded again on its own, so both the days' totals and their average are checked
  // against a separate sum.
  CNutrients sum;
  for (const STrendDay& d : t.days) {
    CDay day;
    ASSERT_EQ(LoadDayFile(dir / d.file, &day), EDayFileError::kNone);
    EXPECT_EQ(day.Totals(RunningSession().PersonalFoods()), d.total);
    sum.Add(d.total);
  }
  EXPECT_EQ(t.average, RoundedAverage(sum, 3));
  // Cut from the average on, so that a figure printed earlier for a single file cannot satisfy the
  // searches.
  const std::string avg = out.substr(out.find("\"average\""));
  EXPECT_NE(avg.find("\"energy\": " + std::to_string(t.average[kEnergy])), std::string::npos)
      << out;
  EXPECT_NE(avg.find("\"sodium\": " + std::to_string(t.average[kSodium])), std::string::npos)
      << out;

  // A range without files is no error: it gives no days and an average equal to a fresh
  // CNutrients.
  const STrend empty =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2027-01-01"), D("2027-01-31"));
  EXPECT_TRUE(empty.days.empty());
  EXPECT_EQ(empty.average, CNutrients());
}

TEST(TrendAverage, EmptyDaysAreShownButLeftOutAndAveragesRound) {
  const auto dir = TestDir() / "diary";
  std::filesystem::create_directories(dir);
  SaveDay(dir / "2026-12-01.ov3", 10, 200);
  SaveDay(dir / "2026-12-02.ov3", 20, 150);
  // A day saved without food is a valid file, so it must come back as a day marked empty, not as a
  // failure.
  ASSERT_EQ(SaveDayFile(dir / "2026-12-03.ov3", CDay()), EDayFileError::kNone);
  std::vector<SDiaryFile> files;
  std::string error;
  ASSERT_TRUE(ScanDiary(dir, &files, &error));
  const STrend t =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2026-12-01"), D("2026-12-03"));
  ASSERT_EQ(t.days.size(), 3u);
  EXPECT_TRUE(t.days[2].empty);
  EXPECT_FALSE(t.days[0].empty);
  EXPECT_EQ(t.eatingDays, 2);
  EXPECT_EQ(t.emptyDays, 1);
  CNutrients sum = t.days[0].total;
  sum.Add(t.days[1].total);
  // Divided by the two days with food; counting the empty one would pull the average down by a
  // third.
  EXPECT_EQ(t.average, RoundedAverage(sum, 2));
  EXPECT_NE(TrendCsv(t, kKeys).find("\nempty,2026-12-03,2026-12-03.ov3,0,0,"), std::string::npos);

  // Half and more rounds up, less rounds down.
  struct SCase {
    int32_t sum;
    size_t days;
    int32_t average;
  } cases[] = {{8, 3, 3}, {7, 3, 2}, {5, 2, 3}, {4000, 3, 1333}, {5, 0, 0}};
  // 8/3 is 2.67 and gives 3, 7/3 is 2.33 and gives 2, and 5/2 is exactly half and gives 3. Zero
  // days give 0 instead of a division by zero.
  for (const SCase& c : cases) {
    CNutrients s;
    s[kEnergy] = c.sum;
    EXPECT_EQ(RoundedAverage(s, c.days)[kEnergy], c.average) << c.sum << "/" << c.days;
  }
}

TEST(TrendAverage, WeightsJoinTheDaysAndTheEstimateTakesTheRange) {
  // Four weeks of the same day and a weight falling 0.1 kg a day, a weight before the range.
  const auto dir = TestDir() / "diary";
  std::filesystem::create_directories(dir);
  std::vector<SWeightEntry> log;
  const SDayDate d0 = D("2026-12-01");
  // i runs from 12-01 to 12-28, giving 28 day files but 27 weights, as 12-04 is skipped. The range
  // starts on 12-02, so it holds 27 days and 26 weights.
  for (int i = 0; i < 28; ++i) {
    const SDayDate d = d0 + std::chrono::days(i);
    SaveDay(dir / DiaryFileName(d), 10, 200);
    if (i == 3) continue;  // a day without a weight keeps the trend it had
    SWeightEntry& w = log.emplace_back();
    w.date = d;
    w.kg = 80 - 0.1 * i;
  }
  std::vector<SDiaryFile> files;
  std::string error;
  ASSERT_TRUE(ScanDiary(dir, &files, &error));
  STrend t =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2026-12-02"), D("2026-12-28"));
  // Takes the whole log, not just the range: the entry of 12-01 gives the trend its start, though
  // it is not among t.weights.
  AddWeights(&t, log);
  ASSERT_EQ(t.days.size(), 27u);
  EXPECT_DOUBLE_EQ(*t.days[0].weightKg, 79.9);
  EXPECT_LT(*t.days[0].trendKg, 80);  // the trend started before the range, at 80
  EXPECT_GT(*t.days[0].trendKg, 79.9);
  EXPECT_FALSE(t.days[2].weightKg.has_value());  // 12-04
  EXPECT_EQ(t.days[2].trendKg, t.days[1].trendKg);
  EXPECT_EQ(t.weights.size(), 26u);
  ASSERT_TRUE(t.maintenance.known);
  EXPECT_EQ(t.maintenance.days, 27);
  EXPECT_EQ(t.maintenance.weights, 26);
  // Losing 0.1 kg a day is matched with 770 kcal, or 7700 a kilogram. Weight falls on this intake,
  // so maintenance lies above the average eaten. The tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(t.maintenance.kcal, t.average[kEnergy] + 770, 1);
  const std::string csv = TrendCsv(t, kKeys);
  EXPECT_NE(csv.find(",weight_kg,trend_weight_kg\n"), std::string::npos);
  // The row of 12-02: from 80 the trend moves a tenth of the way to 79.9, giving 79.99. The line
  // end in the search pins both values to the last columns.
  EXPECT_NE(csv.find(",79.9,79.99\n"), std::string::npos) << csv.substr(0, 300);
}

}  // namespace
