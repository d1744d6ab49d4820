#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "res/string_ids.h"

namespace {

// No row of three numbers comes near this length; a longer line (a binary file, an
// endless device) ends the reading instead of growing without bound.
constexpr size_t kMaxRowChars = 1024;

enum class ELine { kLine, kTooLong, kEnd };

// The next line without its line end (a CR before the LF included).
ELine NextLine(std::FILE* in, std::string* line) {
  line->clear();
  int c = 0;
  while ((c = std::getc(in)) != EOF && c != '\n') {
    if (line->size() == kMaxRowChars) return ELine::kTooLong;
    line->push_back(static_cast<char>(c));
  }
  if (c == EOF && line->empty()) return ELine::kEnd;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return ELine::kLine;
}

// Builds a day from rows "meal,food,grams" after a header row. Any bad row is reported
// with its line number and nothing is written.
int Import(const std::string& csv, const std::string& out) {
  const int fd = csv == "-" ? ::dup(STDIN_FILENO) : OpenForReading(csv);
  std::FILE* in = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (in == nullptr) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    return DataError(DayFileErrorMessage(DayFileErrorFromErrno(err), false, csv));
  }

  CDay day;
  std::string line;
  bool bad = false;
  int number = 0;
  for (ELine got; (got = NextLine(in, &line)) != ELine::kEnd;) {
    ++number;
    if (got == ELine::kTooLong) {
      DataError(csv + ":" + std::to_string(number) + ": " + StringOrEmpty(IDS_CLI_ROW_TOO_LONG));
      bad = true;
      break;
    }
    if (number == 1 || line.find_first_not_of(" \t") == std::string::npos) continue;
    // Quoted fields too, as spreadsheets write them; a broken quote is a wrong row.
    const std::vector<std::string> f = CsvFields(line).value_or(std::vector<std::string>());
    std::optional<uint16_t> meal, food, grams;
    if (f.size() == 3) {
      meal = ParseWord(f[0]);
      food = ParseWord(f[1]);
      grams = ParseWord(f[2]);
    }
    int why = 0;
    if (f.size() != 3)
      why = IDS_CLI_ROW_FIELDS;
    else if (!meal || *meal >= kMealCount)
      why = IDS_CLI_ROW_MEAL;
    else if (!food)
      why = IDS_CLI_ROW_FOOD;
    else if (!grams)
      why = IDS_CLI_ROW_GRAMS;
    if (why != 0) {
      DataError(csv + ":" + std::to_string(number) + ": " + StringOrEmpty(why));
      bad = true;
      continue;
    }
    if (!bad) day.Meal(*meal).Append(CFood(*food, *grams));
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return DataError(DayFileErrorMessage(EDayFileError::kIo, false, csv));
  if (bad) return kExitData;
  return SaveDayOrReport(out, day) ? kExitOk : kExitData;
}

}  // namespace

void RegisterImport(CLI::App& app) {
  struct SOptions {
    std::string csv;
    std::string out;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("import", StringOrEmpty(IDS_CLI_IMPORT_HELP));
  sub->add_option("ENTRIES", o->csv, StringOrEmpty(IDS_CLI_CSV_HELP))->required();
  sub->add_option("-o,--output", o->out, StringOrEmpty(IDS_CLI_OUTPUT_DAY_HELP))->required();
  SetExamples(sub, IDS_CLI_IMPORT_EXAMPLES);
  OnRun(sub, [o] { return Import(o->csv, o->out); });
}
