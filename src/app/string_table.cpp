#include "app/string_table.h"

#include <string_view>
#include <unordered_map>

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
    std::string_view all(reinterpret_cast<const char*>(kEmbeddedStrings), kEmbeddedStrings_size);
    size_t pos = 0;
    while (pos < all.size()) {
      size_t end = all.find('\n', pos);
      if (end == std::string_view::npos) end = all.size();
      std::string_view line = all.substr(pos, end - pos);
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line[0] == '#') continue;
      size_t tab = line.find('\t');
      if (tab == std::string_view::npos || tab == 0) continue;
      int id = 0;
      bool digits = true;
      for (char c : line.substr(0, tab)) {
        if (c < '0' || c > '9') { digits = false; break; }
        id = id * 10 + (c - '0');
      }
      if (digits) t.emplace(id, Unescape(line.substr(tab + 1)));
    }
    return t;
  }();
  return table;
}

}  // namespace

std::optional<std::string> LoadString(int id) {
  if (id >= kFoodNameStringBase && id < kFoodNameStringBase + kBuiltInFoodCount) {
    return BuiltInFoodNameText(static_cast<uint16_t>(id - kFoodNameStringBase));
  }
  auto it = Table().find(id);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

std::string StringOrEmpty(int id) { return LoadString(id).value_or(std::string()); }
