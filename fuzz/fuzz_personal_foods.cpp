// Feeds arbitrary bytes as userfood.txt to the personal food reader: counting, names,
// values and the one-pass listing must never crash, hang or disagree.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "food/personal_foods.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = WriteFuzzFile(CPersonalFoods::kFileName, data, size);
  CPersonalFoods db;
  db.Open(file);
  if (!db.Present()) std::abort();
  if (db.Count() > CPersonalFoods::kMaxLines || db.Count() > size) std::abort();

  const auto names = db.Names();
  if (names.size() != db.Count()) std::abort();
  for (uint16_t k = 0; k < db.Count(); ++k) {
    const std::string line = db.Line(k);
    if (line.empty() || line.size() > CPersonalFoods::kReadChars) std::abort();
    if (db.Name(k) != names[k]) std::abort();
    const auto v = db.Values(k);
    if (v[0] <= 0) std::abort();
    for (int32_t x : v) {
      if (x < 0 || x > 32767) std::abort();
    }
  }
  // Past the count nothing is read.
  if (!db.Line(db.Count()).empty()) std::abort();
  ParsePersonalFoodValues(std::string_view(reinterpret_cast<const char*>(data), size));
  ParsePersonalFoodName(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
