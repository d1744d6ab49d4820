/*
 * Ranks food names against a typed query and lists the matches. CFoodRank splits the query into
 * lower-case words and sorts matches into three buckets by rank; TypedSearchOrder then appends
 * what CFoodSearch finds beyond them. Names passed to RankOfLower, Order and TypedSearchOrder must
 * already be in lower case, since they are compared as they stand.
 */
#include "food/food_rank.h"

#include <algorithm>

#include "food/food_search.h"

namespace {

bool IsWordChar(char c) {
  // Bytes from 0x80 up count as letters, so a letter that follows a UTF-8 accented one doesn't
  // start a word.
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
    // Runs of blanks and trailing blanks add no empty word; a query of blanks alone leaves m_words
    // empty and matches nothing.
    if (stop > i) m_words.push_back(lower.substr(i, stop - i));
    i = stop;
  }
}

int CFoodRank::RankOfLower(std::string_view name) const {
  if (m_words.empty()) return kNoMatch;
  int rank = kWordStarts;
  for (const std::string& w : m_words) {
    bool found = false, starts = false;
    // Looks on past matches inside words: for "oat", "goat milk, oat" is found at 1, then at 11,
    // where a word starts, so it ranks kWordStarts.
    for (size_t at = name.find(w); at != std::string_view::npos && !starts;
         at = name.find(w, at + 1)) {
      found = true;
      starts = at == 0 || !IsWordChar(name[at - 1]);
    }
    if (!found) return kNoMatch;
    // One word found only inside another lowers the whole name to kInside, even if the name begins
    // with the first query word.
    if (!starts) rank = kInside;
  }
  return rank == kWordStarts && name.compare(0, m_words[0].size(), m_words[0]) == 0 ? kNameStarts
                                                                                    : rank;
}

int CFoodRank::Rank(std::string_view name) const { return RankOfLower(LowerAscii(name)); }

std::vector<size_t> CFoodRank::Order(const std::vector<std::string>& lowerNames,
                                     size_t limit) const {
  std::vector<size_t> ranked[3];
  for (size_t i = 0; i < lowerNames.size(); ++i) {
    const int r = RankOfLower(lowerNames[i]);
    if (r == kNoMatch) continue;
    // The rank is the bucket's index, so the three match ranks must stay 0 to 2 and kNoMatch must
    // be skipped first.
    ranked[r].push_back(i);
    // The best rank alone fills the limit: nothing after it can come before.
    if (limit != 0 && ranked[kNameStarts].size() == limit) return ranked[kNameStarts];
  }
  std::vector<size_t> order = std::move(ranked[kNameStarts]);
  for (int r : {kWordStarts, kInside})
    order.insert(order.end(), ranked[r].begin(), ranked[r].end());
  if (limit != 0 && order.size() > limit) order.resize(limit);
  return order;
}

std::vector<size_t> TypedSearchOrder(std::string_view query,
                                     const std::vector<std::string>& lowerNames) {
  const CFoodRank rank(query);
  const CFoodSearch search(query);
  std::vector<size_t> out = rank.Order(lowerNames);
  if (search.Empty()) return out;
  // Among the best, the names that begin with the query's first word lead: "oat" finds
  // oatmeal before oatmeal bread.
  const std::string first = LowerAscii(query.substr(0, query.find(' ')));
  const auto inside = std::find_if(out.begin(), out.end(), [&](size_t i) {
    return rank.RankOfLower(lowerNames[i]) != CFoodRank::kWordStarts;
  });
  std::stable_partition(out.begin(), inside, [&](size_t i) {
    return std::string_view(lowerNames[i]).substr(0, first.size()) == first;
  });
  // The ranked ones are marked so the rest is found in one more pass.
  std::vector<bool> listed(lowerNames.size(), false);
  for (size_t i : out) listed[i] = true;
  for (size_t i = 0; i < lowerNames.size(); ++i) {
    // Adds names mainly for negated queries: "!oat" ranks names holding that literal text, then
    // this pass appends those without "oat". Without "!", a name holding the whole query already
    // holds each word and is listed.
    if (!listed[i] && search.MatchesName(lowerNames[i])) out.push_back(i);
  }
  return out;
}
