#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/atomic_file.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/food_choice.h"
#include "day/entry_csv.h"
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

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Where the header puts each column the import needs.
struct SColumns {
  size_t count = 0;
  size_t meal = 0, food = 0, grams = 0;
};

// Reads the header row: the columns meal, food and grams by name, in any order and any
// case; other columns are left alone. The message when it is none.
std::string ReadHeader(const std::string& line, SColumns* c) {
  static const char* const kNames[] = {"meal", "food", "grams"};
  size_t* const slots[] = {&c->meal, &c->food, &c->grams};
  const std::vector<std::string> f = CsvFields(line).value_or(std::vector<std::string>());
  c->count = f.size();
  bool seen[3] = {false, false, false};
  for (size_t i = 0; i < f.size(); ++i) {
    const std::string name = Lower(Trimmed(f[i]));
    for (int k = 0; k < 3; ++k) {
      if (name != kNames[k]) continue;
      if (seen[k]) return FormatString(IDS_CLI_HEADER_TWICE, {kNames[k]});
      seen[k] = true;
      *slots[k] = i;
    }
  }
  if (!seen[0] && !seen[1] && !seen[2]) return StringOrEmpty(IDS_CLI_HEADER_MISSING);
  for (int k = 0; k < 3; ++k) {
    if (!seen[k]) return FormatString(IDS_CLI_HEADER_NO_COLUMN, {kNames[k]});
  }
  return {};
}

// Builds a day from the rows after a header row that names the columns. Any bad row or
// header is reported with its line number and nothing is written.
int Import(CPersonalFoods& personal, const std::string& csv, const std::string& out) {
  const int fd = csv == "-" ? ::dup(STDIN_FILENO) : OpenForReading(csv);
  std::FILE* in = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (in == nullptr) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    return DataError(csv, DayFileReason(DayFileErrorFromErrno(err), false, csv));
  }

  CDay day;
  std::string line;
  bool bad = false, header = false;
  SColumns columns;
  int number = 0;
  auto report = [&](const std::string& why) {
    DataError(FormatString(IDS_CLI_AT_LINE, {csv, std::to_string(number)}), why);
    bad = true;
  };
  for (ELine got; (got = NextLine(in, &line)) != ELine::kEnd;) {
    ++number;
    if (got == ELine::kTooLong) {
      report(StringOrEmpty(IDS_CLI_ROW_TOO_LONG));
      break;
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (!header) {
      header = true;
      if (const std::string why = ReadHeader(line, &columns); !why.empty()) {
        report(why);
        break;  // without its header no row can be read
      }
      continue;
    }
    // Quoted fields too, as spreadsheets write them; a broken quote is a wrong row.
    const std::vector<std::string> f = CsvFields(line).value_or(std::vector<std::string>());
    // Foods by index or name, as add takes them; one that does not exist is a wrong row.
    std::optional<int> meal;
    SFoodOfText food;
    std::optional<uint16_t> grams;
    if (f.size() == columns.count) {
      meal = MealOfText(f[columns.meal]);
      food = FoodOfText(personal, f[columns.food]);
      grams = ParseWord(f[columns.grams]);
    }
    if (f.size() != columns.count)
      report(FormatString(IDS_CLI_ROW_FIELDS, {std::to_string(columns.count)}));
    else if (!meal)
      report(StringOrEmpty(IDS_CLI_ROW_MEAL));
    else if (!food.food)
      report(food.reason);
    else if (!grams)
      report(StringOrEmpty(IDS_CLI_ROW_GRAMS));
    else if (!bad)
      day.Meal(*meal).Append(CFood(*food.food, *grams));
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return DataError(csv, DayFileReason(EDayFileError::kIo, false, csv));
  if (!header && !bad) {
    number = 1;
    report(StringOrEmpty(IDS_CLI_HEADER_MISSING));
  }
  if (bad) return kExitData;
  return SaveDayOrReport(out, day) ? kExitOk : kExitData;
}

}  // namespace

void RegisterImport(CLI::App& app, CSession& session) {
  struct SOptions {
    std::string csv;
    std::string out;
    std::string userFood;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("import", StringOrEmpty(IDS_CLI_IMPORT_HELP));
  sub->add_option("ENTRIES", o->csv, StringOrEmpty(IDS_CLI_CSV_HELP))->required();
  sub->add_option("-o,--output", o->out, StringOrEmpty(IDS_CLI_OUTPUT_DAY_HELP))->required();
  SetExamples(sub, IDS_CLI_IMPORT_EXAMPLES);
  AddUserFoodOption(sub, &o->userFood);
  OnRun(sub, [o, &session] {
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    return Import(session.PersonalFoods(), o->csv, o->out);
  });
}
