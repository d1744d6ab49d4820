/*
 * Builds a lookup from food code to kind out of tab-separated text. Rows are collected as pairs
 * and sorted, then split into two parallel vectors so that a binary search over the codes gives
 * the position of the kind. The embedded table goes through the same constructor, once, on first
 * use.
 */
#include "food/food_kinds.h"

#include <algorithm>
#include <charconv>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedFoodKinds[];
extern const unsigned long kEmbeddedFoodKinds_size;

CFoodKinds::CFoodKinds(std::string_view text) {
  std::vector<std::pair<uint32_t, EFoodKind>> rows;
  ForEachEmbeddedLine(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      [&](std::string_view line) {
                        const size_t tab = line.find('\t');
                        if (tab == std::string_view::npos) return;
                        uint32_t code = 0;
                        const auto r = std::from_chars(line.data(), line.data() + tab, code);
                        // The code must fill the whole field before the tab, so a header or a code
                        // such as "12x" is skipped.
                        if (r.ec != std::errc() || r.ptr != line.data() + tab) return;
                        const std::string_view kind = line.substr(tab + 1);
                        if (kind == "dish")
                          rows.emplace_back(code, EFoodKind::kDish);
                        else if (kind == "infant")
                          rows.emplace_back(code, EFoodKind::kInfant);
                      });
  // Sorting the pairs before splitting them keeps each kind at its code's position. A code listed
  // twice stays twice, and Kind answers with the first, the one whose enum value is lower.
  std::sort(rows.begin(), rows.end());
  for (const auto& [code, kind] : rows) {
    m_codes.push_back(code);
    m_kinds.push_back(kind);
  }
}

EFoodKind CFoodKinds::Kind(uint32_t code) const {
  const auto at = std::lower_bound(m_codes.begin(), m_codes.end(), code);
  if (at == m_codes.end() || *at != code) return EFoodKind::kPlain;
  return m_kinds[static_cast<size_t>(at - m_codes.begin())];
}

const CFoodKinds& EmbeddedFoodKinds() {
  static const CFoodKinds kinds(
      std::string_view(reinterpret_cast<const char*>(kEmbeddedFoodKinds), kEmbeddedFoodKinds_size));
  return kinds;
}
