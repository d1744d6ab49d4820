/*
 * Adds the "trend" subcommand, which follows daily totals and body weight over the dated day files
 * of a folder. Trend settles the date range, lets ComputeTrend build an STrend, reads the extra
 * nutrients into a list that runs parallel to its days, adds the weights and then prints. The
 * printers match the two lists by index, so neither may be reordered or shortened on its own. Both
 * JSON forms are put together from the pieces that TrendJsonParts returns.
 */
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/nutrient_output.h"
#include "diary/diary.h"
#include "diary/weight_log.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace {

std::string CountText(size_t n) { return std::to_string(n); }

// Rounds to the nearest whole number, halves away from zero: 2150.5 gives "2151". It also serves
// as the formatter that MaintenanceText is given, so text and JSON round alike.
std::string KcalNumber(double kcal) { return std::to_string(std::lround(kcal)); }

// Rounds to a thousandth: 71.23456 becomes 71235 after scaling and rounding, then 71.235. A day
// without a value gives null, so the key stays in place.
std::string KgJson(const std::optional<double>& kg) {
  return kg ? JsonDouble(std::round(*kg * 1000) / 1000) : "null";
}

// An empty dir, from or to means it was not given, and Trend then picks the value itself.
struct SOptions {
  std::string dir;
  std::string from, to;
  std::string userFood;
  std::string nutrients;
  EFormat format = EFormat::kText;
};

// Every nutrient of each day of a trend (read again from its file) and their average, for
// --nutrients.
struct STrendNutrients {
  CNutrientColumns columns;
  // One element for each STrend day, at the same index, even when no extra nutrients are asked
  // for.
  std::vector<CNutrientTotals> days;
  CNutrientTotals average;
};

std::string DayText(const STrendDay& d) {
  std::string s = IsoDateText(d.date) + " " + d.file + ": " +
                  (d.empty ? StringOrEmpty(IDS_CLI_TREND_EMPTY_DAY) : AmountsText(d.total));
  // A day with a weight must have a trend weight too, as trendKg is read here without a test. A
  // day with only a trend weight takes the second branch, and one with neither gets no suffix.
  if (d.weightKg)
    s += "; " + FormatString(IDS_CLI_TREND_WEIGHT,
                             {WeightNumberText(*d.weightKg), WeightNumberText(*d.trendKg)});
  else if (d.trendKg)
    s += "; " + FormatString(IDS_CLI_TREND_TREND_ONLY, {WeightNumberText(*d.trendKg)});
  return s;
}

// The object of each day, then the keys of the averages (without braces).
std::pair<std::vector<std::string>, std::string> TrendJsonParts(const STrend& t,
                                                                const STrendNutrients& n) {
  std::vector<std::string> days;
  for (size_t i = 0; i < t.days.size(); ++i) {
    const STrendDay& d = t.days[i];
    days.push_back(
        std::string("{\"date\": \"") + IsoDateText(d.date) + "\", \"file\": " + JsonEscape(d.file) +
        ", \"empty\": " + (d.empty ? "true" : "false") + ", \"total\": " + AmountsJson(d.total) +
        ", \"weight\": " + KgJson(d.weightKg) + ", \"trend_weight\": " + KgJson(d.trendKg) +
        n.columns.JsonMember(n.days[i]) + "}");
  }
  // Starts without a comma, so it can follow the days array in one object or open a line of its
  // own.
  std::string rest = "\"average\": " + AmountsJson(t.average) +
                     ", \"days_with_file\": " + CountText(t.days.size()) +
                     ", \"days_with_food\": " + CountText(static_cast<size_t>(t.eatingDays)) +
                     ", \"empty_days\": " + CountText(static_cast<size_t>(t.emptyDays)) +
                     n.columns.JsonMember(n.average);
  const SMaintenance& m = t.maintenance;
  // Exactly one of the two keys is written: "maintenance" with its figures, or
  // "maintenance_missing" with the reason there are none.
  if (m.known)
    rest += ", \"maintenance\": {\"kcal\": " + KcalNumber(m.kcal) +
            ", \"low\": " + KcalNumber(m.low) + ", \"high\": " + KcalNumber(m.high) +
            ", \"days\": " + std::to_string(m.days) +
            ", \"weights\": " + std::to_string(m.weights) + "}";
  else
    rest += ", \"maintenance_missing\": " + JsonEscape(MaintenanceMissingText(m));
  return {days, rest};
}

std::string TrendJson(const STrend& t, const STrendNutrients& n) {
  const auto [days, rest] = TrendJsonParts(t, n);
  std::string out = "{\"days\": [";
  for (size_t i = 0; i < days.size(); ++i) out += (i > 0 ? ", " : "") + days[i];
  return out + "], " + rest + "}";
}

// The same day objects as in TrendJson, one to a string, with the averages as the last one.
std::vector<std::string> TrendJsonLines(const STrend& t, const STrendNutrients& n) {
  auto [lines, rest] = TrendJsonParts(t, n);
  lines.push_back("{" + rest + "}");
  return lines;
}

// Daily totals, weights and their averages over the dated day files of a folder; days without
// a file, and files without entries, are left out of the averages.
int Trend(CSession& session, const SOptions& o) {
  std::optional<SDayDate> from, to;
  // The tuples hold pointers, so the loop writes to from and to themselves although it works on
  // copies of the tuples. The name is there for the error message.
  for (auto [name, text, date] :
       {std::tuple{"from", &o.from, &from}, std::tuple{"to", &o.to, &to}}) {
    if (text->empty()) continue;
    *date = ParseIsoDate(*text);
    // A date that cannot be read ends the command before any file is opened.
    if (!*date) return UsageError(FormatString(IDS_CLI_BAD_DATE, {name, *text}));
  }
  CPersonalFoods& personal = session.PersonalFoods();
  if (!OpenPersonalFoods(session, o.userFood)) return kExitData;
  const std::filesystem::path dir =
      o.dir.empty() ? DiaryFolder(session.Profile()) : std::filesystem::path(o.dir);
  const std::string dirName = dir.string();
  std::vector<SDiaryFile> files;
  std::string error;
  if (!ScanDiary(dir, &files, &error)) return DataError(dirName, error);
  // Relies on ScanDiary listing the files in date order. An open start becomes the first file's
  // date; in an empty folder it becomes the given end, or a default date. It must be settled
  // before the end, whose own fallback reads *from.
  if (!from) from = files.empty() ? to.value_or(SDayDate{}) : files.front().date;
  if (!to) to = files.empty() ? *from : files.back().date;
  // A range given backwards is accepted: from the 10th to the 1st is read as from the 1st to the
  // 10th.
  if (*from > *to) std::swap(*from, *to);
  const auto columns = NutrientColumnsOf(
      o.nutrients, [&]() -> const CFoodProfiles& { return session.FoodProfiles(); });
  if (!columns) return kExitUsage;
  STrend t = ComputeTrend(personal, files, *from, *to);
  // Sized at once, so the printers can index n.days even when the loop below does not run.
  STrendNutrients n{*columns, std::vector<CNutrientTotals>(t.days.size()), {}};
  CNutrientTotals sum;
  // With no extra nutrients asked for, Active() stops the loop at once and no file is read a
  // second time.
  for (size_t i = 0; n.columns.Active() && i < t.days.size(); ++i) {
    CDay day;
    // A file that cannot be read this time keeps its default totals, so the indexes still match.
    if (ReadDay((dir / t.days[i].file).string(), &day) == EDayFileError::kNone)
      n.days[i] = n.columns.Of(day);
    sum.Add(n.days[i]);
  }
  n.average = sum.Scaled(1.0 / static_cast<double>(t.days.empty() ? 1 : t.days.size()));
  // A day file that fails is reported and the rest goes on; the exit status at the end remembers
  // it.
  for (const STrendFailure& f : t.failures)
    DataError(f.file, DayFileReason(f.error, false, f.file));
  // Ends here only when there was nothing to read in the range. If files were there but all
  // failed, the output still follows, with no day rows.
  if (t.days.empty() && t.failures.empty())
    return DataError(dirName, FormatString(IDS_DIARY_NO_DAYS_BETWEEN,
                                           {IsoDateText(*from), IsoDateText(*to), dirName}));

  CWeightLog log;
  const std::filesystem::path logPath = WeightLogPath(dir);
  // Unlike a bad day file, an error in the weight log ends the command, and no result has been
  // printed yet.
  if (const EDayFileError e = LoadWeightLog(logPath, &log); e != EDayFileError::kNone)
    return DataError(logPath.string(), DayFileReason(e, false, logPath.string()));
  if (const std::string unread = UnreadLinesText(log, logPath.string()); !unread.empty())
    Notice(unread);  // said, and the log read as far as it goes
  // Has to come before the printing, which takes the weights of each day from t.
  AddWeights(&t, log.Entries());

  switch (o.format) {
    case EFormat::kText:
      for (size_t i = 0; i < t.days.size(); ++i)
        std::printf("%s%s\n", DayText(t.days[i]).c_str(),
                    n.columns.TextLine(n.days[i], "  ").c_str());
      std::printf("%s%s\n",
                  FormatString(IDS_CLI_TREND_AVERAGE,
                               {CountText(static_cast<size_t>(t.eatingDays)), IsoDateText(t.from),
                                IsoDateText(t.to), AmountsText(t.average)})
                      .c_str(),
                  n.columns.TextLine(n.average, "  ").c_str());
      // Says how many days were without entries, so the reader can see why fewer days count than
      // are listed.
      if (t.emptyDays > 0)
        std::printf(
            "%s\n",
            FormatString(IDS_DIARY_EMPTY_DAYS_LEFT_OUT, {std::to_string(t.emptyDays)}).c_str());
      // The text for the energy unit is found by adding kEnergy to the base string id.
      std::printf("%s\n", MaintenanceText(t.maintenance, KcalNumber,
                                          StringOrEmpty(kNutrientShortUnitBase + kEnergy))
                              .c_str());
      break;
    case EFormat::kCsv: {
      // The header, a row per day, the average: each gets its nutrient fields.
      const std::string csv = TrendCsv(t, kAmountKeys);
      size_t row = 0;
      // Cuts the finished CSV at each newline and appends fields by row number. With two days, row
      // 0 is the header, rows 1 and 2 take days[0] and days[1], and row 3 the average. Text after
      // the last newline is not printed, so TrendCsv must end its last row with one. The split
      // ignores quotes, so no field may contain a newline.
      for (size_t pos = 0, end; (end = csv.find('\n', pos)) != std::string::npos;
           pos = end + 1, ++row) {
        const std::string more = row == 0               ? n.columns.CsvHeader()
                                 : row <= t.days.size() ? n.columns.CsvFields(n.days[row - 1])
                                                        : n.columns.CsvFields(n.average);
        std::printf("%s%s\n", csv.substr(pos, end - pos).c_str(), more.c_str());
      }
      break;
    }
    case EFormat::kJsonl:
      // A line for each day, then one for the averages.
      for (const std::string& line : TrendJsonLines(t, n)) std::printf("%s\n", line.c_str());
      break;
    case EFormat::kJson:
      std::printf("%s\n", TrendJson(t, n).c_str());
      break;
  }
  // Any day file that failed gives kExitData, even though the other days were printed.
  return t.failures.empty() ? kExitOk : kExitData;
}

}  // namespace

// None of the options is required: with no arguments the command covers all dated files of the
// profile's diary folder. The callback shares ownership of the options, which the parser fills
// after this function returns.
void RegisterTrend(CLI::App& app, CSession& session) {
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("trend", StringOrEmpty(IDS_CLI_TREND_HELP));
  sub->add_option("DIR", o->dir, StringOrEmpty(IDS_CLI_TREND_DIR_HELP));
  sub->add_option("--from", o->from, StringOrEmpty(IDS_CLI_TREND_FROM_HELP));
  sub->add_option("--to", o->to, StringOrEmpty(IDS_CLI_TREND_TO_HELP));
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  AddNutrientsOption(sub, &o->nutrients);
  SetExamples(sub, IDS_CLI_TREND_EXAMPLES);
  OnRun(sub, [o, &session] { return Trend(session, *o); });
}
