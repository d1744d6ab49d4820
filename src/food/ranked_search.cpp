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

// Keys were made in table and position order, so a stable sort of their rank bits (the
// upper 32) orders them wholly: a radix sort, three passes of 11 bits, linear in the names
// found, where a comparison sort of every food of a one-letter query would take a frame.
void SortByRank(std::vector<uint64_t>* keys) {
  constexpr int kBits = 11;
  constexpr size_t kBuckets = size_t{1} << kBits;
  std::vector<uint64_t> other(keys->size());
  for (int shift = 32; shift < 64; shift += kBits) {
    std::vector<size_t> count(kBuckets + 1, 0);
    for (uint64_t k : *keys) ++count[((k >> shift) & (kBuckets - 1)) + 1];
    if (count[1] == keys->size()) continue;  // these bits are all 0
    for (size_t b = 1; b <= kBuckets; ++b) count[b] += count[b - 1];
    for (uint64_t k : *keys) other[count[(k >> shift) & (kBuckets - 1)]++] = k;
    keys->swap(other);
  }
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
  n.firstWordStart = Clamp16(firstStart);
  n.firstWordEnd = Clamp16(firstEnd);
  n.headWords = static_cast<uint32_t>(m_headWordStarts.size());
  size_t parts = 0, words = 0, partStart = 0;
  int depth = 0;
  bool partHasWord = false;
  const auto endPart = [&](size_t end) {
    if (!partHasWord) return;
    // "Apple, raw" and "Rice, cooked, NFS" name the plain food.
    if (parts == 0 || !IsPlainPart(std::string_view(folded).substr(partStart, end - partStart)))
      ++parts;
  };
  for (size_t i = 0; i < folded.size(); ++i) {
    const char c = folded[i];
    if (IsWordChar(c)) {
      if (IsWordStart(folded, i)) {
        ++words;
        if (parts == 0 && i <= 0xFFFF && n.headWordCount < 0xFFFF) {
          m_headWordStarts.push_back(static_cast<uint16_t>(i));
          ++n.headWordCount;
        }
      }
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
  const std::string_view nameFirst =
      name.substr(n.firstWordStart, n.firstWordEnd - n.firstWordStart);
  if (!allStart)
    rank->tier = 3;
  else if (SameWord(nameFirst, first))
    rank->tier = 0;
  else if (nameFirst.starts_with(first))
    rank->tier = 1;
  else
    rank->tier = 2;
  rank->kind = static_cast<uint8_t>(n.kind);
  // A first word only begun ("chi", "mi") or a word only inside another says nothing of
  // which head or qualifiers are meant: the table's own order, common foods first, decides.
  if (rank->tier == 1 || rank->tier == 3) return true;
  // Words of the head that the query does not name make it another food: "Apple pie" is a
  // pie, "Rice milk" a milk.
  uint16_t extra = 0;
  for (size_t k = 0; k < n.headWordCount; ++k) {
    const size_t at = table.HeadWordStart(i, k);
    bool named = false;
    for (const std::string& w : query.Words())
      named = named || (name[at] == w[0] && name.compare(at, w.size(), w) == 0);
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
  if (query.Empty() || tables.size() > 16) return {};
  // One integer per name found, its rank in the high bits and its table and position in
  // the low ones, so that ordering tens of thousands of names is a sort of integers.
  const auto bits = [](uint64_t v, int width) { return std::min<uint64_t>(v, (1u << width) - 1); };
  std::vector<uint64_t> found;
  uint64_t t = 0;
  for (const CSearchTable* table : tables) {
    SSearchRank r;
    for (size_t i = 0; i < table->Count(); ++i) {
      if (!RankName(query, *table, i, &r)) continue;
      uint64_t key = bits(r.tier, 2);
      key = key << 2 | bits(r.kind, 2);
      key = key << 6 | bits(r.headExtra, 6);
      key = key << 6 | bits(r.qualifiers, 6);
      key = key << 7 | bits(r.words, 7);
      key = key << 1 | bits(r.source, 1);
      key = key << 4 | t;
      found.push_back(key << 32 | static_cast<uint32_t>(i));
    }
    ++t;
  }
  if (limit != 0 && limit < found.size()) {
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(limit),
                      found.end());
    found.resize(limit);
  } else {
    SortByRank(&found);
  }
  std::vector<SSearchHit> out;
  out.reserve(found.size());
  for (uint64_t key : found)
    out.push_back({static_cast<size_t>(key >> 32 & 0xF), key & 0xFFFFFFFFu});
  return out;
}

std::vector<size_t> SearchTable(const CFoodQuery& query, const CSearchTable& table, size_t limit) {
  std::vector<size_t> out;
  for (const SSearchHit& h : SearchTables(query, {&table}, limit)) out.push_back(h.position);
  return out;
}
