#include <cstdio>
#include <memory>
#include <string>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "res/string_ids.h"

namespace {

// The rows import reads: a header, then meal,food,grams for every entry in meal order,
// so that importing them writes the same day file again.
std::string ExportCsv(const CDay& day) {
  std::string out = "meal,food,grams\n";
  for (int m = 0; m < kMealCount; ++m) {
    for (const CFood& f : day.Meal(m).Entries())
      out += std::to_string(m) + "," + std::to_string(f.Food()) + "," + std::to_string(f.Grams()) +
             "\n";
  }
  return out;
}

// The same rows as one JSON object a line.
std::string ExportJsonLines(const CDay& day) {
  std::string out;
  for (int m = 0; m < kMealCount; ++m) {
    for (const CFood& f : day.Meal(m).Entries())
      out += "{\"meal\": " + std::to_string(m) + ", \"food\": " + std::to_string(f.Food()) +
             ", \"grams\": " + std::to_string(f.Grams()) + "}\n";
  }
  return out;
}

}  // namespace

void RegisterExport(CLI::App& app, CSession&) {
  struct SOptions {
    std::string day;
    std::string out = "-";
    EFormat format = EFormat::kCsv;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("export", StringOrEmpty(IDS_CLI_EXPORT_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  sub->add_option("-o,--output", o->out, StringOrEmpty(IDS_CLI_EXPORT_OUTPUT_HELP));
  AddFormatOption(sub, &o->format, {EFormat::kCsv, EFormat::kJsonl});
  SetExamples(sub, IDS_CLI_EXPORT_EXAMPLES);
  OnRun(sub, [o] {
    CDay day;
    if (!LoadDayOrReport(o->day, &day)) return kExitData;
    const std::string rows = o->format == EFormat::kJsonl ? ExportJsonLines(day) : ExportCsv(day);
    return WriteOutputOrReport(o->out, rows) ? kExitOk : kExitData;
  });
}
