#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How well a food's name answers what the user typed: every word of the query must occur
// in the name (case-insensitive). Names in which each query word starts a word come first
// (those that begin with the first query word before the rest), then the other matches.
class CFoodRank {
 public:
  static constexpr int kNoMatch = -1;
  static constexpr int kNameStarts = 0;
  static constexpr int kWordStarts = 1;
  static constexpr int kInside = 2;

  explicit CFoodRank(std::string_view query);

  bool Empty() const { return m_words.empty(); }
  // kNameStarts, kWordStarts, kInside or kNoMatch; lowerName is the name in lower case.
  int RankOfLower(std::string_view lowerName) const;
  int Rank(std::string_view name) const;

  // The positions of names that match, best rank first, each rank in list order; at
  // most limit of them (0: all).
  std::vector<size_t> Order(const std::vector<std::string>& lowerNames, size_t limit = 0) const;

 private:
  std::vector<std::string> m_words;  // lower case
};

// ASCII lower case of a text.
std::string LowerAscii(std::string_view text);

// What type-to-find lists for a query: the names in which each word of the query starts
// a word (those that begin with its first word first), then the other names holding every
// word, then the rest of what the search field's global search matches (CFoodSearch: the
// query as one piece, "!" negating); each group in list order. lowerNames are the names
// in lower case.
std::vector<size_t> TypedSearchOrder(std::string_view query,
                                     const std::vector<std::string>& lowerNames);
