// Feeds arbitrary bytes, line by line, to the reader of orvanel-cli import's rows: it must
// never crash, must report its problems in line order and stop after a last one, and the
// day it builds must read back the same from the rows export would write.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "day/entry_csv.h"

namespace {

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> out;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> lines =
      Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  CEntryCsvReader reader;
  int lastProblem = 0;
  bool stopped = false;
  for (std::string_view line : lines) {
    const auto problem = reader.Read(line);
    if (!problem) continue;
    if (stopped || problem->line <= lastProblem || problem->line != reader.LineNumber() ||
        problem->why.empty())
      std::abort();
    lastProblem = problem->line;
    stopped = problem->last;
  }
  if (const auto end = reader.Finish(); end && (lastProblem != 0 || !end->last)) std::abort();
  const CDay& day = reader.Day();
  if (day.EntryCount() > lines.size()) std::abort();

  CEntryCsvReader back;
  if (back.Read("meal,food,grams")) std::abort();
  for (int m = 0; m < kMealCount; ++m) {
    for (const CFood& f : day.Meal(m).Entries()) {
      const std::string row =
          std::to_string(m) + "," + std::to_string(f.Food()) + "," + std::to_string(f.Grams());
      if (back.Read(row)) std::abort();
    }
  }
  if (!(back.Day() == day)) std::abort();
  return 0;
}
