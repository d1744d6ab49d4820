#include "food/ranked_search.h"

#include <algorithm>
#include <limits>

#include "food/search_fold.h"

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordStart(std::string_view name, size_t at) { return at == 0 || !IsWordChar(name[at - 1]); }

// Where word occurs in name: 0 not at all, 1 inside a word only, 2 at the start of a word.
int Occurrence(std::string_view name, std::string_view word) {
  int best = 0;
  for (size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
    if (IsWordStart(name, at)) return 2;
    best = 1;
  }
  return best;
}

bool IsPlainPart(std::string_view part) {
  const size_t b = part.find_first_not_of(" ");
  if (b == std::string_view::npos) return false;
  part = part.substr(b, part.find_last_not_of(" ") + 1 - b);
  return part == "raw" || part == "nfs";
}

// The name's first word is the query's, or its plural: "Onions, raw" for "onion".
bool SameWord(std::string_view nameWord, std::string_view queryWord) {
  if (!nameWord.starts_with(queryWord)) return false;
  const std::string_view rest = nameWord.substr(queryWord.size());
  return rest.empty() || rest == "s" || rest == "es";
}

uint16_t Clamp16(size_t v) {
  return static_cast<uint16_t>(std::min<size_t>(v, std::numeric_limits<uint16_t>::max()));
}

}  // namespace

CFoodQuery::CFoodQuery(std::string_view text) {
  const std::string folded = FoldForSearch(text);
  size_t i = 0;
  while (i < folded.size()) {
    const size_t start = folded.find_first_not_of(" \t,", i);
    if (start == std::string::npos) break;
    size_t end = folded.find_first_of(" \t,", start);
    if (end == std::string::npos) end = folded.size();
    std::string_view word = std::string_view(folded).substr(start, end - start);
    const bool excluded = word.front() == '!';
    if (excluded) word.remove_prefix(1);
    if (!word.empty()) (excluded ? m_excluded : m_words).emplace_back(word);
    i = end;
  }
}

bool CFoodQuery::MatchesFolded(std::string_view name) const {
  if (Empty()) return false;
  for (const std::string& w : m_excluded)
    if (name.find(w) != std::string_view::npos) return false;
  for (const std::string& w : m_words)
    if (name.find(w) == std::string_view::npos) return false;
  return true;
}

bool CFoodQuery::Matches(std::string_view name) const { return MatchesFolded(FoldForSearch(name)); }

void CSearchTable::Reserve(size_t count, size_t bytes) {
  m_names.reserve(count);
  m_text.reserve(bytes);
}

void CSearchTable::Add(std::string_view name, EFoodKind kind) {
  const std::string folded = FoldForSearch(name);
  SName n;
  n.start = static_cast<uint32_t>(m_text.size());
  n.length = static_cast<uint32_t>(folded.size());
  n.kind = kind;
  // The first word, the head before the first part at the top level (a "," or a "("),
  // the number of parts after it and of words.
  size_t firstStart = 0;
  while (firstStart < folded.size() && !IsWordChar(folded[firstStart])) ++firstStart;
  size_t firstEnd = firstStart;
  while (firstEnd < folded.size() && IsWordChar(folded[firstEnd])) ++firstEnd;
  n.firstWordEnd = Clamp16(firstEnd);
  size_t headEnd = folded.size(), parts = 0, words = 0, partStart = 0;
  int depth = 0;
  bool partHasWord = false;
  const auto endPart = [&](size_t end) {
    if (!partHasWord) return;
    if (parts == 0) headEnd = end;
    // "Apple, raw" and "Rice, cooked, NFS" name the plain food.
    if (parts == 0 || !IsPlainPart(std::string_view(folded).substr(partStart, end - partStart)))
      ++parts;
  };
  for (size_t i = 0; i < folded.size(); ++i) {
    const char c = folded[i];
    if (IsWordChar(c)) {
      if (IsWordStart(folded, i)) ++words;
      partHasWord = true;
      continue;
    }
    const bool newPart = (c == ',' || c == '(') && depth == 0;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (newPart) {
      endPart(i);
      partHasWord = false;
      partStart = i + 1;
    }
  }
  endPart(folded.size());
  n.headEnd = Clamp16(std::min(headEnd, folded.size()));
  n.qualifiers = Clamp16(parts == 0 ? 0 : parts - 1);
  n.words = Clamp16(words);
  m_text += folded;
  m_names.push_back(n);
}

bool RankName(const CFoodQuery& query, const CSearchTable& table, size_t i, SSearchRank* rank) {
  if (query.Empty()) return false;
  const std::string_view name = table.Folded(i);
  for (const std::string& w : query.Excluded())
    if (name.find(w) != std::string_view::npos) return false;
  *rank = SSearchRank{};
  rank->source = static_cast<uint8_t>(table.Source());
  if (query.Words().empty()) return true;
  bool allStart = true;
  for (const std::string& w : query.Words()) {
    const int o = Occurrence(name, w);
    if (o == 0) return false;
    allStart = allStart && o == 2;
  }
  const CSearchTable::SName& n = table.Name(i);
  const std::string& first = query.Words().front();
  const std::string_view firstWord = name.substr(0, n.firstWordEnd);
  const size_t firstStart = firstWord.find_first_of("abcdefghijklmnopqrstuvwxyz0123456789");
  const std::string_view nameFirst =
      firstStart == std::string_view::npos ? std::string_view() : firstWord.substr(firstStart);
  if (!allStart)
    rank->tier = 3;
  else if (SameWord(nameFirst, first))
    rank->tier = 0;
  else if (nameFirst.starts_with(first))
    rank->tier = 1;
  else
    rank->tier = 2;
  rank->kind = static_cast<uint8_t>(n.kind);
  // Words of the head that the query does not name make it another food: "Apple pie" is a
  // pie, "Rice milk" a milk.
  uint16_t extra = 0;
  const std::string_view head = name.substr(0, n.headEnd);
  for (size_t at = 0; at < head.size(); ++at) {
    if (!IsWordChar(head[at]) || !IsWordStart(head, at)) continue;
    bool named = false;
    for (const std::string& w : query.Words()) named = named || head.substr(at).starts_with(w);
    if (!named) ++extra;
  }
  rank->headExtra = extra;
  rank->qualifiers = n.qualifiers;
  rank->words = n.words;
  return true;
}

std::vector<SSearchHit> SearchTables(const CFoodQuery& query,
                                     std::initializer_list<const CSearchTable*> tables,
                                     size_t limit) {
  struct SRanked {
    SSearchRank rank;
    SSearchHit hit;
  };
  std::vector<SRanked> found;
  if (query.Empty()) return {};
  size_t t = 0;
  for (const CSearchTable* table : tables) {
    SSearchRank rank;
    for (size_t i = 0; i < table->Count(); ++i) {
      if (RankName(query, *table, i, &rank)) found.push_back({rank, {t, i}});
    }
    ++t;
  }
  // Found in table order, so a stable order keeps it among equals.
  const auto better = [](const SRanked& a, const SRanked& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.hit.table != b.hit.table ? a.hit.table < b.hit.table : a.hit.position < b.hit.position;
  };
  if (limit != 0 && limit < found.size()) {
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(limit),
                      found.end(), better);
    found.resize(limit);
  } else {
    std::sort(found.begin(), found.end(), better);
  }
  std::vector<SSearchHit> out;
  out.reserve(found.size());
  for (const SRanked& r : found) out.push_back(r.hit);
  return out;
}

std::vector<size_t> SearchTable(const CFoodQuery& query, const CSearchTable& table, size_t limit) {
  std::vector<size_t> out;
  for (const SSearchHit& h : SearchTables(query, {&table}, limit)) out.push_back(h.position);
  return out;
}
