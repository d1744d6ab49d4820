/*
 * Reads, writes and edits days for the day commands, with "-" standing for standard input or
 * output, and turns failures into messages and results the commands can return. Saving to a named
 * file and editing one entry both go through EditDayFile. The amount helpers at the end walk the
 * nutrients in number order, which is what keeps the CSV header and its fields in step.
 */
#include "cli/day_report.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/atomic_file.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "day/day_file_lock.h"
#include "food/number_text.h"
#include "res/string_ids.h"

EDayFileError ReadDay(const std::string& path, CDay* day) {
  if (path != "-") return LoadDayFile(path, day);
  // As from a file: what lies past the longest day is never read.
  std::vector<uint8_t> bytes(kMaxDayFileBytes);
  size_t size = 0;
  for (size_t n; size < bytes.size() &&
                 (n = std::fread(bytes.data() + size, 1, bytes.size() - size, stdin)) > 0;)
    size += n;
  // The loop ends on a full buffer or on a zero from fread, which can mean end of input or an
  // error; only ferror tells those two apart.
  if (std::ferror(stdin)) return EDayFileError::kIo;
  return ReadDayBytes(bytes.data(), size, day);
}

bool WriteOutputOrReport(const std::string& path, const std::string& bytes) {
  if (path == "-") {
    // A failed write to standard output is reported when the program ends.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return true;
  }
  const SAtomicWriteResult r =
      WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (r.Ok()) return true;
  DataError(DayFileErrorMessage(DayFileErrorFromErrno(r.err, r.creating), true, path));
  return false;
}

bool LoadDayOrReport(const std::string& path, CDay* day) {
  const EDayFileError e = ReadDay(path, day);
  if (e == EDayFileError::kNone) return true;
  // The flag is false for a failed read and true for a failed write.
  DataError(DayFileErrorMessage(e, false, path));
  return false;
}

bool SaveDayOrReport(const std::string& path, const CDay& day) {
  if (path == "-") {
    std::vector<uint8_t> bytes;
    // The bytes are built in full first, so a day that cannot be encoded sends nothing to standard
    // output.
    const EDayFileError e = WriteDayBytes(day, &bytes);
    if (e != EDayFileError::kNone) {
      DataError(DayFileErrorMessage(e, true, path));
      return false;
    }
    return WriteOutputOrReport(path, std::string(bytes.begin(), bytes.end()));
  }
  // Under the day's lock, so that a replacing write never lands inside another writer's
  // read-modify-write.
  const SDayEditResult r = EditDayFile(
      path, EMissingDay::kEmpty,
      [&day](CDay& d) {
        d = day;
        return true;
      },
      EDayStart::kEmpty);
  if (r.Ok()) return true;
  DataError(r.Message(path));
  return false;
}

int EditEntryOfDay(const std::string& path, int meal, int entry,
                   const std::function<int(CMeal&, size_t)>& change) {
  // Lives outside the callback because EditDayFile learns only whether to write, not which exit
  // status to return.
  int status = kExitOk;
  const SDayEditResult r = EditDayFile(path, EMissingDay::kError, [&](CDay& day) {
    CMeal& m = day.Meal(meal);
    // Tested against the day as read for this edit. With 3 entries, 2 is the last valid number; a
    // negative one becomes a huge size_t and is refused too.
    if (static_cast<size_t>(entry) >= m.Count()) {
      status = DataError(FormatString(
          IDS_CLI_NO_SUCH_ENTRY,
          {path, std::to_string(meal), std::to_string(m.Count()), std::to_string(entry)}));
      return false;
    }
    status = change(m, static_cast<size_t>(entry));
    return status == kExitOk;
  });
  // Comes before status, since the edit can still fail after change has returned kExitOk.
  if (!r.Ok()) return DataError(r.Message(path));
  return status;
}

void AddEntryOptions(CLI::App* sub, int* meal, int* entry) {
  sub->add_option("--meal", *meal, StringOrEmpty(IDS_CLI_MEAL_HELP))
      ->required()
      ->check(CLI::Range(0, kMealCount - 1));
  // The upper limit is only that of a 16-bit number; how many entries the meal has is known once
  // EditEntryOfDay has the day.
  sub->add_option("--entry", *entry, StringOrEmpty(IDS_CLI_ENTRY_HELP))
      ->required()
      ->check(CLI::Range(0, 0xFFFF));
}

std::optional<uint16_t> ParseWord(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  const size_t e = text.find_last_not_of(' ') + 1;
  uint32_t n = 0;
  for (size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + static_cast<uint32_t>(text[i] - '0');
    // Tested after each digit, so n is at most 65535 before the next step and 655359 after it,
    // which cannot overflow. "65536" passes 6553 and is refused at the last digit; "007" gives 7.
    if (n > 0xFFFF) return std::nullopt;
  }
  return static_cast<uint16_t>(n);
}

std::string AmountsText(const CNutrients& amounts) {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) {
    if (i > 0) out += ", ";
    // Name and unit are found by adding i to a base id, so both runs of string ids must follow the
    // nutrient order.
    out += StringOrEmpty(kNutrientNameBase + i) + " " + WholeToText(amounts[i]) + " " +
           StringOrEmpty(kNutrientShortUnitBase + i);
  }
  return out;
}

std::string AmountsCsvHeader() {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) out += std::string(i > 0 ? "," : "") + kAmountKeys[i];
  return out;
}

std::string AmountsCsv(const CNutrients& amounts) {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) out += (i > 0 ? "," : "") + std::to_string(amounts[i]);
  return out;
}
