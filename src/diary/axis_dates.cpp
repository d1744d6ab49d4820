#include "diary/axis_dates.h"

#include <utility>

namespace {

// Longer than this, a label's day of the month says nothing a tick can show.
constexpr int kDaysByDay = 92;

}  // namespace

const char* AxisDateFormat(SDayDate from, SDayDate to) {
  if (to < from) std::swap(from, to);
  const std::chrono::year_month_day a{from}, b{to};
  if ((to - from).count() > kDaysByDay) return "MMM yyyy";
  return a.year() == b.year() ? "MMM d" : "MMM d yyyy";
}
