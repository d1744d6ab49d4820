/*
 * Builds one map from id to text out of two embedded tables at the first lookup and answers later
 * lookups from it. The string lines go in first, then the food rows; a line without a usable
 * leading number is dropped silently.
 */
#include "base/string_table.h"

#include <string_view>
#include <unordered_map>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedStrings[];
extern const unsigned long kEmbeddedStrings_size;
extern const unsigned char kEmbeddedFoods[];
extern const unsigned long kEmbeddedFoods_size;

namespace {

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char c = s[++i];
      // Any other escaped character stands for itself, so a doubled backslash gives one; a lone
      // backslash at the end is kept.
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The leading "id<TAB>" of a line, or -1.
int LineId(std::string_view line, size_t* tab) {
  *tab = line.find('\t');
  // At most nine digits are accepted, so the largest id, 999999999, still fits an int.
  if (*tab == std::string_view::npos || *tab == 0 || *tab > 9) return -1;
  int id = 0;
  for (char c : line.substr(0, *tab)) {
    if (c < '0' || c > '9') return -1;
    id = id * 10 + (c - '0');
  }
  return id;
}

// String lines are "id<TAB>text"; lines starting with '#' and blank lines are comments.
// Food names come from the food table's rows "index<TAB>name<TAB>..." and win over the
// string lines in their range.
const std::unordered_map<int, std::string>& Table() {
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> t;
    ForEachEmbeddedLine(kEmbeddedStrings, kEmbeddedStrings_size, [&](std::string_view line) {
      if (line.empty() || line[0] == '#') return;
      size_t tab = 0;
      int id = LineId(line, &tab);
      // emplace keeps the first text when an id repeats among the string lines.
      if (id >= 0) t.emplace(id, Unescape(line.substr(tab + 1)));
    });
    ForEachEmbeddedLine(kEmbeddedFoods, kEmbeddedFoods_size, [&](std::string_view line) {
      size_t tab = 0;
      int index = LineId(line, &tab);
      if (index < 0 || index >= kFoodNameStringCount) return;
      std::string_view rest = line.substr(tab + 1);
      size_t end = rest.find('\t');
      if (end == std::string_view::npos) return;
      // Food row 5 becomes string 1005, replacing a string line with that id. Names are stored
      // without unescaping.
      t.insert_or_assign(kFoodNameStringBase + index, std::string(rest.substr(0, end)));
    });
    return t;
  }();
  return table;
}

}  // namespace

std::optional<std::string> LoadString(int id) {
  auto it = Table().find(id);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

std::string StringOrEmpty(int id) { return LoadString(id).value_or(std::string()); }

std::string FormatString(int id, std::initializer_list<std::string_view> args) {
  const std::string text = StringOrEmpty(id);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // "%1" gives n = 0. A character below '1' wraps to a huge n and a final "%" gets args.size(),
    // so both fail the range check and stay as text, as does "%3" with two arguments.
    const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : args.size();
    if (text[i] == '%' && n < args.size() && n < 9) {
      out += *(args.begin() + n);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
