/*
 * Adds the "totals" subcommand, which totals several day files and averages them. Totals first
 * reads every file, sorting them into rows that worked and files that failed, then averages the
 * rows, and only then prints, so errors and warnings are raised before the first result line. The
 * averages cover the rows alone, and both lists together decide the exit status.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/nutrient_output.h"
#include "cli/personal_entries.h"
#include "diary/diary.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace {

// The file field holds the path as given while the files are read; a later pass turns it into
// UTF-8 for output.
struct SDayRow {
  std::string file;
  CNutrients total;
  CNutrientTotals nutrients;
};

// Kept for the JSON forms, which list the failures; text output uses only the fact that there were
// some. Both strings are already UTF-8.
struct SFailedDay {
  std::string file;
  std::string message;
};

// The day total of each file, then their average. A file that cannot be read is
// reported and left out; it makes the exit status 1.
int Totals(CPersonalFoods& personal, const CNutrientColumns& n,
           const std::vector<std::string>& days, EFormat format, bool strict) {
  std::vector<SDayRow> rows;
  std::vector<SFailedDay> failed;
  bool missing = false;
  // Files are taken in the order given, and a path given twice counts twice.
  for (const std::string& path : days) {
    CDay day;
    const EDayFileError e = ReadDay(path, &day);
    if (e == EDayFileError::kNone) {
      // The call must stand to the left of ||. The other way round, the first file with missing
      // foods would stop the check, and its warnings, for all later files.
      missing = WarnMissingPersonalFoods(personal, day, path) > 0 || missing;
      rows.push_back({path, day.Totals(personal), n.Of(day)});
      continue;
    }
    const std::string reason = DayFileReason(e, false, path);
    // Reports the failure and goes on with the next file; the exit status is settled at the end
    // from the failed list.
    DataError(path, reason);
    failed.push_back({Utf8Text(path), Utf8Text(reason)});
  }
  // File names go out as UTF-8 like every other text.
  for (SDayRow& r : rows) r.file = Utf8Text(r.file);
  CNutrients sum;
  for (const SDayRow& r : rows) sum.Add(r.total);
  // Divides by the files that were read, not those given: with three files and one failure the
  // divisor is 2. It is 0 when all of them fail, so RoundedAverage has to accept that.
  const CNutrients average = RoundedAverage(sum, rows.size());
  // Taken from the averaged amounts, which is not the same as averaging the percentages of the
  // days.
  const unsigned fat = average.PercentFromFat();
  CNutrientTotals nutrientSum;
  for (const SDayRow& r : rows) nutrientSum.Add(r.nutrients);
  // The 1 guards against dividing by zero when no file could be read. Four rows give a factor of
  // 0.25.
  const CNutrientTotals nutrientAverage =
      nutrientSum.Scaled(1.0 / static_cast<double>(rows.empty() ? 1 : rows.size()));

  switch (format) {
    case EFormat::kText:
      for (const SDayRow& r : rows)
        std::printf("%s: %s%s\n", r.file.c_str(), AmountsText(r.total).c_str(),
                    n.TextLine(r.nutrients, "  ").c_str());
      // The average says over how many days it is taken when some could not be read.
      std::printf("%s%s\n",
                  (failed.empty()
                       ? FormatString(IDS_CLI_AVERAGE, {std::to_string(rows.size()),
                                                        AmountsText(average), std::to_string(fat)})
                       : FormatString(IDS_CLI_AVERAGE_OF,
                                      {std::to_string(rows.size()), std::to_string(days.size()),
                                       AmountsText(average), std::to_string(fat)}))
                      .c_str(),
                  n.TextLine(nutrientAverage, "  ").c_str());
      break;
    case EFormat::kCsv:
      // Failed files get no CSV row; they show only in the error report and the exit status.
      std::printf("kind,file,%s,fat_percent%s\n", AmountsCsvHeader().c_str(),
                  n.CsvHeader().c_str());
      for (const SDayRow& r : rows)
        std::printf("day,%s,%s,%u%s\n", CsvField(r.file).c_str(), AmountsCsv(r.total).c_str(),
                    static_cast<unsigned>(r.total.PercentFromFat()),
                    n.CsvFields(r.nutrients).c_str());
      // The empty second field is the file column, as the average belongs to no single file.
      std::printf("average,,%s,%u%s\n", AmountsCsv(average).c_str(), fat,
                  n.CsvFields(nutrientAverage).c_str());
      break;
    case EFormat::kJson: {
      std::string out = "{\"days\": [";
      for (size_t i = 0; i < rows.size(); ++i) {
        out += (i > 0 ? ", " : "") + std::string("{\"file\": ") + JsonEscape(rows[i].file) +
               ", \"total\": " + AmountsJson(rows[i].total) + n.JsonMember(rows[i].nutrients) + "}";
      }
      // The array is written even when nothing failed, so a reader always finds the key.
      out += "], \"failed\": [";
      for (size_t i = 0; i < failed.size(); ++i) {
        out += (i > 0 ? ", " : "") + std::string("{\"file\": ") + JsonEscape(failed[i].file) +
               ", \"message\": " + JsonEscape(failed[i].message) + "}";
      }
      // average_days is the number of files read, so it can be lower than the number asked for.
      out += "], \"average\": " + AmountsJson(average) +
             ", \"average_days\": " + std::to_string(rows.size()) +
             ", \"fat_percent\": " + std::to_string(fat) + n.JsonMember(nutrientAverage) + "}";
      std::printf("%s\n", out.c_str());
      break;
    }
    // Three kinds of line, told apart by their keys: "total" for a day, "message" for a failure
    // and "average" for the last line. Failures come after all the days, not at their place in the
    // input.
    case EFormat::kJsonl:
      for (const SDayRow& r : rows) {
        std::printf("{\"file\": %s, \"total\": %s%s}\n", JsonEscape(r.file).c_str(),
                    AmountsJson(r.total).c_str(), n.JsonMember(r.nutrients).c_str());
      }
      for (const SFailedDay& f : failed) {
        std::printf("{\"file\": %s, \"message\": %s}\n", JsonEscape(f.file).c_str(),
                    JsonEscape(f.message).c_str());
      }
      std::printf("{\"average\": %s, \"average_days\": %zu, \"fat_percent\": %u%s}\n",
                  AmountsJson(average).c_str(), rows.size(), fat,
                  n.JsonMember(nutrientAverage).c_str());
      break;
  }
  // A failed file always gives kExitData. Missing personal foods do so only with strict: missing
  // without strict, and no failures, is kExitOk.
  return failed.empty() && !(missing && strict) ? kExitOk : kExitData;
}

}  // namespace

void RegisterTotals(CLI::App& app, CSession& session) {
  struct SOptions {
    std::vector<std::string> days;
    std::string userFood;
    std::string nutrients;
    bool strict = false;
    EFormat format = EFormat::kText;
  };
  // Shared with the callback, because the parser fills the fields after this function has
  // returned.
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("totals", StringOrEmpty(IDS_CLI_TOTALS_HELP));
  // Bound to a vector, so the option takes several paths; required() asks for at least one.
  sub->add_option("DAY", o->days, StringOrEmpty(IDS_CLI_DAYS_HELP))->required();
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  AddStrictOption(sub, &o->strict);
  AddNutrientsOption(sub, &o->nutrients);
  SetExamples(sub, IDS_CLI_TOTALS_EXAMPLES);
  OnRun(sub, [o, &session] {
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    // Settled before Totals runs, so a bad nutrient list ends the command before any day file is
    // read.
    const auto n = NutrientColumnsOf(
        o->nutrients, [&]() -> const CFoodProfiles& { return session.FoodProfiles(); });
    if (!n) return kExitUsage;
    return Totals(session.PersonalFoods(), *n, o->days, o->format, o->strict);
  });
}
