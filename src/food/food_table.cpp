/*
 * Holds the built-in foods as one flat byte array plus a list of survey codes. Both are filled
 * from the embedded rows on the first call of TheTable and stay unchanged afterwards; the
 * accessors check the index and then read from them. Names are not kept here but come from the
 * string table.
 */
#include "food/food_table.h"

#include <array>
#include <string_view>
#include <vector>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedFoods[];
extern const unsigned long kEmbeddedFoods_size;

namespace {

struct Table {
  std::array<uint8_t, kBuiltInFoodCount * kFoodRecordBytes> bytes{};
  std::array<uint32_t, kBuiltInFoodCount> codes{};
};

// The pieces are views into line and last only as long as its text. Empty fields are kept, so
// column numbers stay fixed.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> f;
  size_t pos = 0;
  while (true) {
    size_t t = line.find('\t', pos);
    f.push_back(line.substr(pos, t == std::string_view::npos ? std::string_view::npos : t - pos));
    if (t == std::string_view::npos) break;
    pos = t + 1;
  }
  return f;
}

// On failure *v is left as it was, so callers that set it to 0 beforehand read a bad field as 0.
bool ParseUnsigned(std::string_view s, uint32_t* v) {
  if (s.empty()) return false;
  uint64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint64_t>(c - '0');
    if (n > 0xFFFFFFFFu) return false;
  }
  *v = static_cast<uint32_t>(n);
  return true;
}

// Rows: index, name text (read by the string table), ten words, food code. The header and bad rows
// are skipped.
const Table& TheTable() {
  static const Table table = [] {
    Table t;
    ForEachEmbeddedLine(kEmbeddedFoods, kEmbeddedFoods_size, [&](std::string_view line) {
      auto f = SplitTabs(line);
      // The food code is optional: a row needs only the index, the name and the ten words.
      if (f.size() < 2 + kFoodRecordWords) return;
      uint32_t index = 0;
      if (!ParseUnsigned(f[0], &index) || index >= kBuiltInFoodCount) return;
      for (int w = 0; w < kFoodRecordWords; ++w) {
        uint32_t v = 0;
        ParseUnsigned(f[2 + w], &v);
        // Only the low 16 bits are stored, low byte first: 300 becomes 44 and 1, and FoodTableWord
        // rebuilds 44 + 1 * 256.
        v &= 0xFFFF;
        t.bytes[index * kFoodRecordBytes + 2 * w] = static_cast<uint8_t>(v & 0xFF);
        t.bytes[index * kFoodRecordBytes + 2 * w + 1] = static_cast<uint8_t>(v >> 8);
      }
      if (f.size() > 2 + kFoodRecordWords) ParseUnsigned(f[2 + kFoodRecordWords], &t.codes[index]);
    });
    return t;
  }();
  return table;
}

}  // namespace

const uint8_t* FoodTableBytes() { return TheTable().bytes.data(); }

uint16_t FoodTableWord(uint16_t f, int w) {
  if (f >= kBuiltInFoodCount || w < 0 || w >= kFoodRecordWords) return 0;
  // Word 3 of food 2 starts at byte 2 * 20 + 2 * 3 = 46.
  const uint8_t* r = FoodTableBytes() + f * kFoodRecordBytes + 2 * w;
  return static_cast<uint16_t>(r[0] | (r[1] << 8));
}

std::optional<std::string> BuiltInFoodNameText(uint16_t f) {
  if (f >= kBuiltInFoodCount) return std::nullopt;
  return LoadString(kFoodNameStringBase + f);
}

uint32_t BuiltInFoodCode(uint16_t f) { return f < kBuiltInFoodCount ? TheTable().codes[f] : 0; }
