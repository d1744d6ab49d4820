/*
 * Looks up texts by number in two places: ids in the food name range go to the built-in food
 * table, all others to a map parsed from embedded lines at the first lookup that needs it.
 */
#include "app/string_table.h"

#include <string_view>
#include <unordered_map>

#include "app/embedded_lines.h"
#include "food/food_table.h"

extern const unsigned char kEmbeddedStrings[];
extern const unsigned long kEmbeddedStrings_size;

namespace {

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char c = s[++i];
      // Other escaped characters stand for themselves, so a doubled backslash gives one; a lone
      // backslash at the very end is kept.
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Lines "id<TAB>text"; lines starting with '#' and blank lines are comments.
const std::unordered_map<int, std::string>& Table() {
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> t;
    ForEachEmbeddedLine(kEmbeddedStrings, kEmbeddedStrings_size, [&](std::string_view line) {
      if (line.empty() || line[0] == '#') return;
      size_t tab = line.find('\t');
      if (tab == std::string_view::npos || tab == 0) return;
      int id = 0;
      bool digits = true;
      for (char c : line.substr(0, tab)) {
        if (c < '0' || c > '9') { digits = false; break; }
        id = id * 10 + (c - '0');
      }
      // When an id is repeated, emplace keeps the first text.
      if (digits) t.emplace(id, Unescape(line.substr(tab + 1)));
    });
    return t;
  }();
  return table;
}

}  // namespace

std::optional<std::string> LoadString(int id) {
  // Checked first, so an embedded line with an id in this range is never used.
  if (id >= kFoodNameStringBase && id < kFoodNameStringBase + kBuiltInFoodCount) {
    return BuiltInFoodNameText(static_cast<uint16_t>(id - kFoodNameStringBase));
  }
  auto it = Table().find(id);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

std::string StringOrEmpty(int id) { return LoadString(id).value_or(std::string()); }
