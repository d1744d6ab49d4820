/*
 * Turns tab-separated text into a sorted list of food codes for binary search, and builds the
 * embedded table once, on the first call to EmbeddedFillerFoods.
 */
#include "suggest/filler_foods.h"

#include <algorithm>
#include <charconv>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedFillerFoods[];
extern const unsigned long kEmbeddedFillerFoods_size;

CFillerFoods::CFillerFoods(std::string_view text) {
  ForEachEmbeddedLine(
      reinterpret_cast<const unsigned char*>(text.data()), text.size(), [&](std::string_view line) {
        uint32_t code = 0;
        const auto r = std::from_chars(line.data(), line.data() + line.size(), code);
        const char* end = line.data() + line.size();
        // A number counts only with a tab right after it, so a header that starts with a word is
        // passed over like a malformed row.
        if (r.ec == std::errc() && r.ptr != line.data() && r.ptr < end && *r.ptr == '\t')
          m_codes.push_back(code);
      });
  std::sort(m_codes.begin(), m_codes.end());
}

bool CFillerFoods::Contains(uint32_t code) const {
  return std::binary_search(m_codes.begin(), m_codes.end(), code);
}

const CFillerFoods& EmbeddedFillerFoods() {
  static const CFillerFoods table(std::string_view(
      reinterpret_cast<const char*>(kEmbeddedFillerFoods), kEmbeddedFillerFoods_size));
  return table;
}
