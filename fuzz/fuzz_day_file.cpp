// Feeds arbitrary bytes to the day reader: it must never crash, hang or allocate beyond
// the input, must leave the day empty on error, and whatever it accepts must write and
// read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "day/day_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDay day;
  day.Meal(2).Append(CFood(1, 2));
  if (ReadDayBytes(data, size, &day) != EDayFileError::kNone) {
    if (day.EntryCount() != 0) std::abort();
    return 0;
  }
  const size_t n = day.EntryCount();
  if (n > kMaxDayEntries || size < 12 + (n > 0 ? 15 + 6 * (n - 1) : 0)) std::abort();
  std::vector<uint8_t> bytes;
  if (WriteDayBytes(day, &bytes) != EDayFileError::kNone) std::abort();
  CDay back;
  if (ReadDayBytes(bytes.data(), bytes.size(), &back) != EDayFileError::kNone || !(back == day))
    std::abort();
  return 0;
}
