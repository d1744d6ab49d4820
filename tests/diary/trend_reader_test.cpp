#include <gtest/gtest.h>

#include "app/session.h"
#include "day/day_file.h"
#include "diary/diary.h"
#include "support/temp_dir.h"

namespace {

SDayDate D(const char* iso) { return *ParseIsoDate(iso); }

// Read a file or two at a time, a range gives what it gives read at once: its days, its
// damaged file and the average of the days read, never of files outside the range.
TEST(TrendReader, InStepsGivesTheTrendReadAtOnce) {
  const std::filesystem::path dir = orvanel::test::TestDir() / "diary";
  std::filesystem::create_directories(dir);
  for (int d = 1; d <= 6; ++d) {
    CDay day;
    day.Meal(d % kMealCount).Append(CFood(static_cast<uint16_t>(d * 40), 100));
    ASSERT_EQ(SaveDayFile(dir / ("2026-12-0" + std::to_string(d) + ".ov3"), day),
              EDayFileError::kNone);
  }
  orvanel::test::WriteFile(dir / "2026-12-04.ov3", "not a day");
  std::vector<SDiaryFile> files;
  std::string error;
  ASSERT_TRUE(ScanDiary(dir, &files, &error)) << error;
  const STrend whole =
      ComputeTrend(RunningSession().PersonalFoods(), files, D("2026-12-02"), D("2026-12-05"));

  CTrendReader reader(RunningSession().PersonalFoods(), files, D("2026-12-02"), D("2026-12-05"));
  EXPECT_EQ(reader.FileCount(), 4u);
  EXPECT_FALSE(reader.Read(0));
  EXPECT_FALSE(reader.Read(2));
  EXPECT_EQ(reader.FilesRead(), 2u);
  EXPECT_EQ(reader.Trend().days.size(), 2u);
  EXPECT_FALSE(reader.Read(1));
  EXPECT_TRUE(reader.Read(5));
  const STrend t = reader.Trend();
  ASSERT_EQ(t.days.size(), 3u);
  ASSERT_EQ(t.failures.size(), 1u);
  EXPECT_EQ(t.failures[0].file, "2026-12-04.ov3");
  EXPECT_EQ(t.average, whole.average);
  for (size_t i = 0; i < t.days.size(); ++i) {
    EXPECT_EQ(t.days[i].file, whole.days[i].file);
    EXPECT_EQ(t.days[i].total, whole.days[i].total);
  }
  EXPECT_TRUE(
      CTrendReader(RunningSession().PersonalFoods(), files, D("2027-01-01"), D("2027-01-31"))
          .Done());
}

}  // namespace
