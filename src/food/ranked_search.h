#pragma once
// The one food search: every word of the query in any order, "!word" leaving out names
// that hold it, case and accents folded, the names ranked so that the food a person means
// comes first. Every list of foods searches through it.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A query as typed: the words to find and the words after "!" to leave out, folded
// (FoldForSearch). Words part at blanks and commas.
class CFoodQuery {
 public:
  explicit CFoodQuery(std::string_view text);

  // Nothing to search for: no word, only blanks or a lone "!".
  bool Empty() const { return m_words.empty() && m_excluded.empty(); }
  const std::vector<std::string>& Words() const { return m_words; }
  const std::vector<std::string>& Excluded() const { return m_excluded; }

  // Whether a name answers the query at all: it holds every word (anywhere) and none of the
  // left-out ones. foldedName is FoldForSearch of the name.
  bool MatchesFolded(std::string_view foldedName) const;
  bool Matches(std::string_view name) const;

 private:
  std::vector<std::string> m_words;
  std::vector<std::string> m_excluded;
};

// What a food is, as far as ranking goes: plain foods come first, then dishes (mixed
// dishes, sandwiches, soups, recipes), then foods for infants (human milk, formula, baby
// food).
enum class EFoodKind : uint8_t { kPlain = 0, kDish = 1, kInfant = 2 };

// Where a table's foods come from: the built-in table and the user's own foods (personal
// foods, recipes) come before survey foods that rank the same.
enum class ESearchSource : uint8_t { kOwn = 0, kSurvey = 1 };

// The names of one table made ready for searching: folded once, so that a keystroke only
// compares.
class CSearchTable {
 public:
  explicit CSearchTable(ESearchSource source) : m_source(source) {}

  // Adds the next name.
  void Add(std::string_view name, EFoodKind kind);
  void Reserve(size_t count, size_t bytes);
  size_t Count() const { return m_names.size(); }
  ESearchSource Source() const { return m_source; }
  std::string_view Folded(size_t i) const {
    return std::string_view(m_text).substr(m_names[i].start, m_names[i].length);
  }

  struct SName {
    uint32_t start = 0;
    uint32_t length = 0;
    uint16_t firstWordStart = 0;  // the name's first word
    uint16_t firstWordEnd = 0;
    uint32_t headWords = 0;      // where the starts of the head's words are kept
    uint16_t headWordCount = 0;  // words before the name's first "," or "("
    uint16_t qualifiers = 0;     // parts after the head but "raw" and "NFS", which say plain
    uint16_t words = 0;
    EFoodKind kind = EFoodKind::kPlain;
  };
  const SName& Name(size_t i) const { return m_names[i]; }
  // Where word k of name i's head starts.
  uint16_t HeadWordStart(size_t i, size_t k) const {
    return m_headWordStarts[m_names[i].headWords + k];
  }

 private:
  ESearchSource m_source;
  std::string m_text;
  std::vector<SName> m_names;
  std::vector<uint16_t> m_headWordStarts;
};

// How well a name answers a query; smaller is better, compared member by member. Only
// tiers 0 and 2 weigh the head, the qualifiers and the words; in tiers 1 and 3 they are 0.
struct SSearchRank {
  // 0: the name's first word is the query's first word (or its plural) and every word
  // starts a word of the name; 1: the first word begins with the query's; 2: every word
  // starts a word; 3: some word is only inside a word ("bread" in "Sweetbreads").
  uint8_t tier = 0;
  uint8_t kind = 0;        // EFoodKind
  uint16_t headExtra = 0;  // words of the head that no query word begins ("pie" of Apple pie)
  uint16_t qualifiers = 0;
  uint16_t words = 0;
  uint8_t source = 0;

  auto operator<=>(const SSearchRank&) const = default;
};

struct SSearchHit {
  size_t table = 0;     // which of the tables searched
  size_t position = 0;  // the name's position in it

  bool operator==(const SSearchHit&) const = default;
};

// The rank of name i of a table, nothing when it does not answer the query. A query of
// nothing but left-out words ranks every other name alike, so the table's order stays.
bool RankName(const CFoodQuery& query, const CSearchTable& table, size_t i, SSearchRank* rank);

// The names of the tables that answer the query, best first; at the same rank the earlier
// table, then the earlier name. At most limit of them (0: all). An empty query finds none.
std::vector<SSearchHit> SearchTables(const CFoodQuery& query,
                                     std::initializer_list<const CSearchTable*> tables,
                                     size_t limit = 0);
// The positions in one table, as above.
std::vector<size_t> SearchTable(const CFoodQuery& query, const CSearchTable& table,
                                size_t limit = 0);
