#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "diary/diary.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace {

std::string CountText(size_t n) { return std::to_string(n); }

struct SOptions {
  std::string dir;
  std::string from, to;
  std::string userFood;
  EFormat format = EFormat::kText;
};

// Daily totals and their average over the dated day files of a folder; days without a file
// are left out of both.
int Trend(CPersonalFoods& personal, const SOptions& o) {
  std::optional<SDayDate> from, to;
  for (auto [name, text, date] :
       {std::tuple{"from", &o.from, &from}, std::tuple{"to", &o.to, &to}}) {
    if (text->empty()) continue;
    *date = ParseIsoDate(*text);
    if (!*date) return UsageError(FormatString(IDS_CLI_BAD_DATE, {name, *text}));
  }
  const SOptions& a = o;
  OpenPersonalFoods(personal, o.userFood);
  std::vector<SDiaryFile> files;
  std::string error;
  if (!ScanDiary(a.dir, &files, &error)) return DataError(a.dir + ": " + error);
  if (!from) from = files.empty() ? SDayDate{} : files.front().date;
  if (!to) to = files.empty() ? SDayDate{} : files.back().date;
  const STrend t = ComputeTrend(personal, files, *from, *to);
  for (const STrendFailure& f : t.failures)
    DataError(f.file + ": " + DayFileErrorMessage(f.error, false, f.file));

  switch (a.format) {
    case EFormat::kText:
      for (const STrendDay& d : t.days)
        std::printf("%s %s: %s\n", IsoDateText(d.date).c_str(), d.file.c_str(),
                    AmountsText(d.total).c_str());
      std::printf("%s\n", FormatString(IDS_CLI_TREND_AVERAGE,
                                       {CountText(t.days.size()), IsoDateText(t.from),
                                        IsoDateText(t.to), AmountsText(t.average)})
                              .c_str());
      break;
    case EFormat::kCsv:
      std::printf("%s", TrendCsv(t, kAmountKeys).c_str());
      break;
    case EFormat::kJsonl:  // not offered by its --format
    case EFormat::kJson: {
      std::string out = "{\"days\": [";
      for (size_t i = 0; i < t.days.size(); ++i) {
        const STrendDay& d = t.days[i];
        out += (i > 0 ? ", " : "") + std::string("{\"date\": \"") + IsoDateText(d.date) +
               "\", \"file\": " + JsonEscape(d.file) + ", \"total\": " + AmountsJson(d.total) + "}";
      }
      out += "], \"average\": " + AmountsJson(t.average) +
             ", \"days_with_file\": " + CountText(t.days.size()) + "}";
      std::printf("%s\n", out.c_str());
      break;
    }
  }
  return t.failures.empty() ? kExitOk : kExitData;
}

}  // namespace

void RegisterTrend(CLI::App& app, CSession& session) {
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("trend", StringOrEmpty(IDS_CLI_TREND_HELP));
  sub->add_option("DIR", o->dir, StringOrEmpty(IDS_CLI_TREND_DIR_HELP))->required();
  sub->add_option("--from", o->from, StringOrEmpty(IDS_CLI_TREND_FROM_HELP));
  sub->add_option("--to", o->to, StringOrEmpty(IDS_CLI_TREND_TO_HELP));
  AddFormatOption(sub, &o->format);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_TREND_EXAMPLES);
  OnRun(sub, [o, &personal = session.PersonalFoods()] { return Trend(personal, *o); });
}
