/*
 * Checks two choices made from a list of dated files: which file comes before a given date, and
 * which dates the trends open on. Each case builds its list in memory through Files, so no diary
 * folder is read.
 */
#include "diary/day_navigation.h"

#include <gtest/gtest.h>

namespace {

SDayDate D(const char* iso) { return *ParseIsoDate(iso); }

std::vector<SDiaryFile> Files(std::initializer_list<const char*> dates) {
  std::vector<SDiaryFile> files;
  for (const char* d : dates) files.push_back({D(d), DiaryFileName(D(d)), true});
  return files;
}

TEST(DayNavigation, PreviousDayIsTheNearestEarlierFile) {
  const auto files = Files({"2026-12-01", "2026-12-04", "2026-12-05"});
  struct SCase {
    const char* date;
    const char* previous;  // nullptr: none
  } cases[] = {{"2026-12-05", "2026-12-04"}, {"2026-12-04", "2026-12-01"},
               {"2026-12-03", "2026-12-01"}, {"2026-12-01", nullptr},
               {"2026-11-01", nullptr},      {"2027-01-01", "2026-12-05"}};
  // The date asked for need not have a file of its own: 2026-12-03 gives 12-01, and 2027-01-01
  // reaches back over New Year to 12-05.
  for (const SCase& c : cases) {
    const SDiaryFile* f = PreviousDayWithFile(files, D(c.date));
    if (c.previous == nullptr) {
      EXPECT_EQ(f, nullptr) << c.date;
    } else {
      ASSERT_NE(f, nullptr) << c.date;
      EXPECT_EQ(IsoDateText(f->date), c.previous) << c.date;
    }
  }
}

TEST(DayNavigation, TrendsOpenOnTheLastWeekOrTheLastWeekWithFiles) {
  struct SCase {
    std::vector<SDiaryFile> files;
    const char* from;
    const char* to;
  } cases[] = {
      {Files({"2026-12-28"}), "2026-12-28", "2027-01-03"},                // a file this week
      {Files({"2026-12-01", "2026-12-10"}), "2026-12-04", "2026-12-10"},  // none: the last week
      {Files({"2026-12-27"}), "2026-12-21", "2026-12-27"},                // a day before the week
      {Files({"2027-02-01"}), "2026-12-28", "2027-01-03"},                // only a future day
      {{}, "2026-12-28", "2027-01-03"},
  };
  for (const SCase& c : cases) {
    // Seven days count both ends, so a range ending on 2027-01-03 starts on 2026-12-28. Files on
    // 12-01 and 12-10 lie before that week, so the range ends on 12-10 and starts on 12-04.
    const auto [from, to] = OpeningRange(c.files, D("2027-01-03"), 7);
    EXPECT_EQ(IsoDateText(from), c.from);
    EXPECT_EQ(IsoDateText(to), c.to);
  }
}

}  // namespace
