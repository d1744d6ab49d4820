#pragma once
#include <string>
#include <string_view>

// The text of the food list's search field as the global and local searches read it:
// case-insensitive, a leading "!" negates. The food index before the first ";" of an
// item never matches.
class CFoodSearch {
 public:
  explicit CFoodSearch(std::string_view text);

  // True when there is nothing to search for ("" or "!" alone): the search does nothing.
  bool Empty() const { return m_needle.empty(); }
  bool Negated() const { return m_negated; }

  // An item text "index;Name": everything up to and including the first ";" is read
  // as blanks, so a digit matches only digits of the name.
  bool MatchesItem(std::string_view item) const;
  // A bare name (a personal food's name as its line holds it).
  bool MatchesName(std::string_view name) const;

 private:
  bool Matches(std::string_view text, size_t blanked) const;

  std::string m_needle;  // lower case, without the "!"
  bool m_negated = false;
};
