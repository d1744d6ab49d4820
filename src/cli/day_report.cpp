#include "cli/day_report.h"

#include <cstdlib>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "day/day_file_lock.h"
#include "food/number_text.h"

bool LoadDayOrReport(const std::string& path, CDay* day) {
  const EDayFileError e = LoadDayFile(path, day);
  if (e == EDayFileError::kNone) return true;
  DataError(DayFileErrorMessage(e, false, path));
  return false;
}

bool SaveDayOrReport(const std::string& path, const CDay& day) {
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

std::optional<uint16_t> ParseWord(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  const size_t e = text.find_last_not_of(' ') + 1;
  uint32_t n = 0;
  for (size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + static_cast<uint32_t>(text[i] - '0');
    if (n > 0xFFFF) return std::nullopt;
  }
  return static_cast<uint16_t>(n);
}

std::string AmountsText(const CNutrients& amounts) {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) {
    if (i > 0) out += ", ";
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

std::string JsonNumber(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t.front() == '.') t.insert(0, "0");
  if (t.empty()) return "null";
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return *end == '\0' && t.find_first_not_of("-0123456789.") == std::string::npos ? t : "null";
}
