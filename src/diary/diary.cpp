/*
 * Finds a profile's diary folder, lists its day files by date and adds up the nutrients of a
 * range. ScanDiary's list, sorted and with one file per date, goes to CTrendReader, which loads
 * the files of the range and builds the trend; ComputeTrend does this in one call. AddWeights
 * joins the weight log to that trend, and TrendCalendar and TrendCsv lay it out. The joins walk
 * two lists side by side, so both must be in date order.
 */
#include "diary/diary.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <system_error>

#include "base/csv_text.h"
#include "base/profile_keys.h"

namespace {

// Compares the last four characters whatever their case: "Monday.OV3" passes, a name shorter than
// four characters does not.
bool HasDayExtension(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  // The lambda takes an unsigned char because std::tolower is undefined for a negative char, as in
  // a UTF-8 name.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ov3";
}

std::optional<SDayDate> LocalDateOf(time_t t) {
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return std::nullopt;
  // tm_year counts from 1900 and tm_mon from 0: 124, 1 and 29 give 29 February 2024.
  const std::chrono::year_month_day ymd{std::chrono::year{tm.tm_year + 1900},
                                        std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                        std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
  if (!ymd.ok()) return std::nullopt;
  return SDayDate{ymd};
}

std::filesystem::path HomeFolder() {
  // Only an absolute HOME is taken; a relative one would change with the working directory.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  // Without HOME the password database still knows the user's home.
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DiaryFolder(const CProfile& profile) {
  const std::string stored = ReadProfileText(kDiaryFolder, profile);
  if (!stored.empty()) return stored;
  return HomeFolder() / "Documents" / "Orvanel";
}

// A folder named in the profile is enough, there or not; only the default one is looked for on
// disk.
bool KeepsDiary(const CProfile& profile) {
  if (!ReadProfileText(kDiaryFolder, profile).empty()) return true;
  std::error_code ec;
  return std::filesystem::is_directory(DiaryFolder(profile), ec);
}

bool EnsureDiaryFolder(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  if (dir.empty() || !std::filesystem::create_directories(dir, ec) || ec) {
    *error = ec ? ec.message() : std::string("no home folder");
    return false;
  }
  return true;
}

bool ScanDiary(const std::filesystem::path& dir, std::vector<SDiaryFile>* files,
               std::string* error) {
  // The list is cleared first and filled only at the end, so a failure leaves it empty, not half
  // full.
  files->clear();
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  std::vector<SDiaryFile> all;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (!HasDayExtension(name)) continue;
    // Only regular files: a pipe or a device named like a day would block the reader.
    struct stat st {};
    // stat follows links, so a link to a regular file counts as one.
    if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    SDiaryFile f;
    f.path = it->path();
    if (auto d = DateInFileName(name)) {
      f.date = *d;
      f.datedByName = true;
    } else if (auto d2 = LocalDateOf(st.st_mtime)) {
      f.date = *d2;
    } else {
      continue;
    }
    all.push_back(std::move(f));
  }
  // A step through the folder that fails ends the loop above with ec set.
  if (ec) {
    *error = ec.message();
    return false;
  }
  // The order within a date decides which file stays, as the loop below keeps the first. Of a file
  // named for 3 May and one last modified on 3 May, the named one sorts first and wins.
  std::sort(all.begin(), all.end(), [](const SDiaryFile& a, const SDiaryFile& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.datedByName != b.datedByName) return a.datedByName;
    return a.path.filename() < b.path.filename();
  });
  for (SDiaryFile& f : all) {
    if (!files->empty() && files->back().date == f.date) continue;
    files->push_back(std::move(f));
  }
  return true;
}

CTrendReader::CTrendReader(CPersonalFoods& personal, const std::vector<SDiaryFile>& files,
                           SDayDate from, SDayDate to)
    : m_personal(personal) {
  m_trend.from = from;
  m_trend.to = to;
  for (const SDiaryFile& f : files)
    if (f.date >= from && f.date <= to) m_files.push_back(f);
}

// A file that fails to load still uses up one of count and moves m_next on, so Done() is reached
// however many fail. An empty day is listed but not added to m_sum.
bool CTrendReader::Read(size_t count) {
  for (; count > 0 && !Done(); --count, ++m_next) {
    const SDiaryFile& f = m_files[m_next];
    CDay day;
    const EDayFileError e = LoadDayFile(f.path, &day);
    if (e != EDayFileError::kNone) {
      m_trend.failures.push_back({f.path.filename().string(), e});
      continue;
    }
    STrendDay& d = m_trend.days.emplace_back();
    d.date = f.date;
    d.file = f.path.filename().string();
    d.total = day.Totals(m_personal);
    d.empty = day.EntryCount() == 0;
    if (d.empty) {
      ++m_trend.emptyDays;
    } else {
      ++m_trend.eatingDays;
      m_sum.Add(d.total);
    }
  }
  return Done();
}

// The average goes into a copy; m_trend and m_sum stay as they are, so reading can go on
// afterwards.
STrend CTrendReader::Trend() const {
  STrend t = m_trend;
  t.average = RoundedAverage(m_sum, static_cast<size_t>(t.eatingDays));
  return t;
}

STrend ComputeTrend(CPersonalFoods& personal, const std::vector<SDiaryFile>& files, SDayDate from,
                    SDayDate to) {
  CTrendReader reader(personal, files, from, to);
  // The range holds no more files than the whole list, so this one call reads them all.
  reader.Read(files.size());
  return reader.Trend();
}

// Adding half the divisor before the whole-number division rounds to nearest: 10 over 4 days is
// (10 + 2) / 4 = 3, and 9 over 4 is 11 / 4 = 2. No days gives a default CNutrients instead of a
// division by zero.
CNutrients RoundedAverage(const CNutrients& sum, size_t days) {
  CNutrients avg;
  if (days == 0) return avg;
  const auto n = static_cast<int64_t>(days);
  for (int i = 0; i < kNutrientCount; ++i) avg[i] = static_cast<int32_t>((sum[i] + n / 2) / n);
  return avg;
}

// The index into the trend only moves forward, so the days must be in date order, like the log.
void AddWeights(STrend* t, const std::vector<SWeightEntry>& log) {
  const std::vector<STrendWeight> trend = TrendWeights(log);
  size_t next = 0;
  for (STrendDay& d : t->days) {
    while (next < trend.size() && trend[next].date < d.date) ++next;
    if (next < trend.size() && trend[next].date == d.date) d.weightKg = trend[next].kg;
    d.trendKg = TrendWeightOn(trend, d.date);
  }
  t->weights.clear();
  std::vector<SWeightEntry> span;
  for (size_t i = 0; i < trend.size(); ++i) {
    if (trend[i].date < t->from || trend[i].date > t->to) continue;
    t->weights.push_back(trend[i]);
    // The same index is used for both lists: TrendWeights must give one item per log entry, in the
    // same order. The estimate gets the logged weights, not the smoothed ones.
    span.push_back(log[i]);
  }
  std::vector<int32_t> energies;
  for (const STrendDay& d : t->days)
    if (!d.empty) energies.push_back(d.total[kEnergy]);
  t->maintenance = EstimateMaintenance(energies, span);
}

// The pointers lead into trend.days, so the trend must outlive the result unchanged. With files on
// the 1st and 3rd, a range of three days gives a day, nullptr, a day.
std::vector<std::pair<SDayDate, const STrendDay*>> TrendCalendar(const STrend& trend) {
  std::vector<std::pair<SDayDate, const STrendDay*>> out;
  size_t next = 0;
  for (SDayDate d = trend.from; d <= trend.to; d += std::chrono::days(1)) {
    while (next < trend.days.size() && trend.days[next].date < d) ++next;
    const bool has = next < trend.days.size() && trend.days[next].date == d;
    out.push_back({d, has ? &trend.days[next] : nullptr});
  }
  return out;
}

std::string TrendCsv(const STrend& trend, const char* const keys[kNutrientCount]) {
  auto amounts = [](const CNutrients& n) {
    std::string s;
    for (int i = 0; i < kNutrientCount; ++i) s += (i > 0 ? "," : "") + std::to_string(n[i]);
    return s;
  };
  auto kg = [](const std::optional<double>& v) { return v ? WeightNumberText(*v) : std::string(); };
  std::string out = "kind,date,file";
  for (int i = 0; i < kNutrientCount; ++i) out += std::string(",") + keys[i];
  // The nutrient "weight" is the food's, in grams: the person's are named for their unit.
  out += ",weight_kg,trend_weight_kg\n";
  for (const STrendDay& d : trend.days)
    out += (d.empty ? "empty," : "day,") + IsoDateText(d.date) + "," + CsvQuoted(d.file) + "," +
           amounts(d.total) + "," + kg(d.weightKg) + "," + kg(d.trendKg) + "\n";
  // The empty fields stand for date, file and the two weights, which keeps the row as wide as the
  // header.
  out += "average,,," + amounts(trend.average) + ",,\n";
  return out;
}
