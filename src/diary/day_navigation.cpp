#include "diary/day_navigation.h"

#include <algorithm>

const SDiaryFile* PreviousDayWithFile(const std::vector<SDiaryFile>& files, SDayDate date) {
  const auto it = std::lower_bound(files.begin(), files.end(), date,
                                   [](const SDiaryFile& f, SDayDate d) { return f.date < d; });
  return it == files.begin() ? nullptr : &*std::prev(it);
}

std::pair<SDayDate, SDayDate> OpeningRange(const std::vector<SDiaryFile>& files, SDayDate today,
                                           int n) {
  const auto last = LastDays(today, n);
  // Files dated after today (a clock set wrong, a plan ahead) do not move the range.
  const SDiaryFile* latest = PreviousDayWithFile(files, today + std::chrono::days(1));
  if (latest == nullptr || latest->date >= last.first) return last;
  return LastDays(latest->date, n);
}
