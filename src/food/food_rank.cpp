#include "food/food_rank.h"

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

CFoodRank::CFoodRank(std::string_view query) {
  const std::string lower = LowerAscii(query);
  size_t i = 0;
  while (i < lower.size()) {
    while (i < lower.size() && lower[i] == ' ') ++i;
    const size_t end = lower.find(' ', i);
    const size_t stop = end == std::string::npos ? lower.size() : end;
    if (stop > i) m_words.push_back(lower.substr(i, stop - i));
    i = stop;
  }
}

int CFoodRank::RankOfLower(std::string_view name) const {
  if (m_words.empty()) return kNoMatch;
  int rank = kWordStarts;
  for (const std::string& w : m_words) {
    bool found = false, starts = false;
    for (size_t at = name.find(w); at != std::string_view::npos && !starts;
         at = name.find(w, at + 1)) {
      found = true;
      starts = at == 0 || !IsWordChar(name[at - 1]);
    }
    if (!found) return kNoMatch;
    if (!starts) rank = kInside;
  }
  return rank;
}

int CFoodRank::Rank(std::string_view name) const { return RankOfLower(LowerAscii(name)); }

std::vector<size_t> CFoodRank::Order(const std::vector<std::string>& lowerNames,
                                     size_t limit) const {
  std::vector<size_t> first, other;
  for (size_t i = 0; i < lowerNames.size(); ++i) {
    const int r = RankOfLower(lowerNames[i]);
    if (r == kWordStarts) {
      first.push_back(i);
      // The best rank alone fills the limit: nothing after it can come before.
      if (limit != 0 && first.size() == limit) return first;
    } else if (r == kInside && (limit == 0 || first.size() + other.size() < limit)) {
      other.push_back(i);
    }
  }
  first.insert(first.end(), other.begin(), other.end());
  if (limit != 0 && first.size() > limit) first.resize(limit);
  return first;
}
