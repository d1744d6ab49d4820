// Feeds arbitrary bytes as userfood.txt to the personal food reader: counting, names,
// values and the one-pass listing must never crash, hang or disagree.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "food/personal_foods.h"

namespace {

const std::filesystem::path& FuzzFile() {
  static const std::filesystem::path file = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern) / CPersonalFoods::kFileName;
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(FuzzFile().c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  CPersonalFoods db;
  db.Open(FuzzFile());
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
