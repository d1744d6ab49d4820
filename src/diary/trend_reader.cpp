/*
 * Picks the files of a date range once, then loads them in batches, gathering day totals and
 * failures; the average goes into a copy, so reading can continue.
 */
#include "diary/trend_reader.h"

#include <algorithm>

#include "day/day.h"

CTrendReader::CTrendReader(const std::vector<SDiaryFile>& files, SDayDate from, SDayDate to) {
  m_trend.from = from;
  m_trend.to = to;
  for (const SDiaryFile& f : files)
    if (f.date >= from && f.date <= to) m_files.push_back(f);
}

bool CTrendReader::Read(size_t count) {
  for (; count > 0 && !Done(); --count, ++m_next) {
    const SDiaryFile& f = m_files[m_next];
    CDay day;
    const EDayFileError e = LoadDayFile(f.path, &day);
    if (e != EDayFileError::kNone) {
      m_trend.failures.push_back({f.path.filename().string(), e});
      continue;
    }
    m_trend.days.push_back({f.date, f.path.filename().string(), day.Totals()});
    m_sum.Add(m_trend.days.back().total);
  }
  return Done();
}

STrend CTrendReader::Trend() const {
  STrend t = m_trend;
  // At least 1, so that no days do not divide by zero; at most 65535, the largest uint16_t.
  t.average = m_sum.DivideBy(static_cast<uint16_t>(std::clamp<size_t>(t.days.size(), 1, 65535)));
  return t;
}
