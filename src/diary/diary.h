#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "day/day_file.h"
#include "diary/day_date.h"
#include "diary/maintenance.h"
#include "diary/weight_log.h"
#include "diary/weight_trend.h"
#include "food/nutrients.h"

class CProfile;

// The diary folder the profile names, or Documents/Orvanel in the user's home folder.
std::filesystem::path DiaryFolder(const CProfile& profile);
// Whether the person keeps a diary: the profile names a folder, or the default one is there.
bool KeepsDiary(const CProfile& profile);
// Creates the folder (and its parents) when it is not there; false with the reason.
bool EnsureDiaryFolder(const std::filesystem::path& dir, std::string* error);

// A day file of the diary folder with the date it stands for.
struct SDiaryFile {
  SDayDate date;
  std::filesystem::path path;
  bool datedByName = false;
};

// Every regular ".ov3" file directly in dir, dated by its name or else by its modification
// time (local date), sorted by date. One file per date: a file dated by its name wins over one
// dated by its time, then the first name in order. False, with the system's reason in *error,
// when the folder cannot be read.
bool ScanDiary(const std::filesystem::path& dir, std::vector<SDiaryFile>* files,
               std::string* error);

struct STrendDay {
  SDayDate date;
  std::string file;  // the file's name within the folder
  CNutrients total;
  bool empty = false;  // a file with no entries: no day of eating, left out of the average
  std::optional<double> weightKg;  // the weight logged that day
  std::optional<double> trendKg;   // the trend weight that day, once there is one
};

struct STrendFailure {
  std::string file;
  EDayFileError error;
};

// Daily totals over from..to (both included). Days without a file are not in days, and days
// whose file is empty are in days but marked so; neither counts in the average, which is
// rounded. A file that cannot be read is a failure, not a day.
struct STrend {
  SDayDate from;
  SDayDate to;
  std::vector<STrendDay> days;
  CNutrients average;
  int eatingDays = 0;  // days in the average
  int emptyDays = 0;
  std::vector<STrendFailure> failures;
  // With AddWeights: the weights of the range with their trend, and the maintenance estimate
  // over the range.
  std::vector<STrendWeight> weights;
  SMaintenance maintenance;
};

STrend ComputeTrend(CPersonalFoods& personal, const std::vector<SDiaryFile>& files, SDayDate from,
                    SDayDate to);

// Reads the day files of a range in steps, so that a window can paint between them; what
// it gives when every file is read is the trend ComputeTrend gives at once.
class CTrendReader {
 public:
  CTrendReader(CPersonalFoods& personal, const std::vector<SDiaryFile>& files, SDayDate from,
               SDayDate to);

  // Reads up to count more files of the range; true when none is left.
  bool Read(size_t count);
  bool Done() const { return m_next == m_files.size(); }
  size_t FilesRead() const { return m_next; }
  size_t FileCount() const { return m_files.size(); }
  // The trend of the files read so far.
  STrend Trend() const;

 private:
  CPersonalFoods& m_personal;
  std::vector<SDiaryFile> m_files;
  size_t m_next = 0;
  STrend m_trend;
  CNutrients m_sum;
};

// Adds the weight log (entries by date) to a trend: each day's weight and trend weight (the
// trend runs over the whole log, so weights before the range count), the weights of the range
// and the maintenance estimate from the days and weights of the range.
void AddWeights(STrend* trend, const std::vector<SWeightEntry>& log);

// The average of days, rounded to the nearest whole amount.
CNutrients RoundedAverage(const CNutrients& sum, size_t days);

// The last n days up to and including today.
inline std::pair<SDayDate, SDayDate> LastDays(SDayDate today, int n) {
  return {today - std::chrono::days(n - 1), today};
}

// Every date of the range in order, with the day of each date that has one (or nullptr), so
// that a table or chart shows the gaps as gaps.
std::vector<std::pair<SDayDate, const STrendDay*>> TrendCalendar(const STrend& trend);

// The daily totals as CSV: a header of the given nutrient keys and the two weights, a row per
// day with a file ("day", or "empty" for a file without entries), then the average.
std::string TrendCsv(const STrend& trend, const char* const keys[kNutrientCount]);
