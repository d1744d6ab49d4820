#pragma once
// CTrendReader: the days of a trend read a few files at a time.
#include <cstddef>
#include <vector>

#include "diary/diary.h"

// Reads the day files of a range in steps, so that a window can paint between them; what
// it gives when every file is read is the trend ComputeTrend gives at once.
class CTrendReader {
 public:
  CTrendReader(const std::vector<SDiaryFile>& files, SDayDate from, SDayDate to);

  // Reads up to count more files of the range; true when none is left.
  bool Read(size_t count);
  bool Done() const { return m_next == m_files.size(); }
  size_t FilesRead() const { return m_next; }
  size_t FileCount() const { return m_files.size(); }
  // The trend of the files read so far.
  STrend Trend() const;

 private:
  std::vector<SDiaryFile> m_files;
  size_t m_next = 0;
  STrend m_trend;
  CNutrients m_sum;
};
