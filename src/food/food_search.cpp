#include "food/food_search.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

CFoodSearch::CFoodSearch(std::string_view text) {
  if (!text.empty() && text.front() == '!') {
    m_negated = true;
    text.remove_prefix(1);
  }
  m_needle.reserve(text.size());
  for (char c : text) m_needle += Lower(c);
}

bool CFoodSearch::MatchesItem(std::string_view item) const {
  const size_t semi = item.find(';');
  return Matches(item, semi == std::string_view::npos ? 0 : semi + 1);
}

bool CFoodSearch::MatchesName(std::string_view name) const { return Matches(name, 0); }

// The first `blanked` characters of text count as blanks; compared without a copy
// because a search runs over every built-in and personal name.
bool CFoodSearch::Matches(std::string_view text, size_t blanked) const {
  if (m_needle.empty()) return false;
  bool found = false;
  if (m_needle.size() <= text.size()) {
    const size_t last = text.size() - m_needle.size();
    for (size_t s = 0; s <= last && !found; ++s) {
      size_t j = 0;
      while (j < m_needle.size()) {
        const size_t i = s + j;
        const char c = i < blanked ? ' ' : Lower(text[i]);
        if (c != m_needle[j]) break;
        ++j;
      }
      found = j == m_needle.size();
    }
  }
  return found != m_negated;
}
