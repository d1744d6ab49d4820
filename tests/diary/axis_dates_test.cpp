#include "diary/axis_dates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AxisDates, EveryRangeThatLeavesItsYearShowsTheYears) {
  const struct {
    const char* from;
    const char* to;
    const char* format;
  } cases[] = {
      {"2027-01-01", "2027-01-30", "MMM d"},
      {"2027-01-01", "2027-03-31", "MMM d"},       // a season of one year
      {"2026-12-20", "2027-01-03", "MMM d yyyy"},  // across New Year
      {"2026-10-05", "2027-01-03", "MMM d yyyy"},
      {"2026-01-01", "2026-12-31", "MMM yyyy"},
      {"2017-01-04", "2027-01-03", "MMM yyyy"},  // ten years
      {"2027-01-03", "2017-01-04", "MMM yyyy"},  // given the other way round
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(AxisDateFormat(*ParseIsoDate(c.from), *ParseIsoDate(c.to))), c.format)
        << c.from << " " << c.to;
  }
}

}  // namespace
