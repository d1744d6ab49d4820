#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_source.h"
#include "food/nutrients.h"

// A read of the personal food file takes at most this many characters ("\r\n" counts as
// one).
inline constexpr int kPersonalReadChars = 118;

// One read from the start of bytes as the file is read in text mode: the characters up
// to and including the next line end, at most 118 of them. Returns the bytes it
// consumed (0 at the end) and, when text is given, the characters with "\r\n" as "\n".
size_t ReadPersonalFoodLine(std::string_view bytes, std::string* text = nullptr);
// Parses one line of the personal food file into its ten values.
std::array<int32_t, 10> ParsePersonalFoodValues(std::string_view line);
// The name part of one line.
std::string ParsePersonalFoodName(std::string_view line);
// The serving text of a line: what follows its ten values (empty when none), less the
// source field at its end.
std::string ParsePersonalFoodServing(std::string_view line);
// The source a line records in its last field (see food/food_source.h).
SFoodSource ParsePersonalFoodSource(std::string_view line);

// The mark in place of a line's opening quote that says the line was removed.
inline constexpr char kRemovedPersonalFoodMark = '~';
// True when a line is marked removed.
bool IsRemovedPersonalFoodLine(std::string_view line);
// Nutrient amounts of grams of a personal food whose line holds these values (0 grams is
// one serving).
CNutrients ComputePersonalNutrients(const std::array<int32_t, 10>& values, uint16_t grams);

// The personal food file read once: the text of every read, and its name and values parsed
// once, kept in memory so that a lookup is an array access. A table never changes; a changed file
// gets a new one.
class CPersonalTable {
 public:
  CPersonalTable() = default;
  // The first maxReads reads of the file's bytes (see ReadPersonalFoodLine).
  CPersonalTable(std::string_view bytes, size_t maxReads);

  size_t Count() const { return m_lineEnd.size(); }
  // The text of read k with its line end as "\n".
  std::string_view Line(size_t k) const { return Slice(m_lines, m_lineEnd, k); }
  // Name and values are parsed for every line the first time one is asked for.
  std::string_view Name(size_t k) const;
  const std::array<int32_t, 10>& Values(size_t k) const;
  // ParsePersonalFoodServing of line k, parsed for every line the first time one is asked for.
  std::string_view Serving(size_t k) const;
  // The amounts of 100 g, the values a list is sorted by; made the first time one is asked
  // for, since only sorting and finding need them.
  const CNutrients& Per100Grams(size_t k) const;
  // A line the personal food editor removed: days still use it, lists leave it out.
  bool Removed(size_t k) const;

 private:
  static std::string_view Slice(const std::string& all, const std::vector<uint32_t>& ends,
                                size_t k) {
    const uint32_t start = k == 0 ? 0 : ends[k - 1];
    return std::string_view(all).substr(start, ends[k] - start);
  }

  std::string m_lines;              // all read texts, one after the other
  std::vector<uint32_t> m_lineEnd;  // end of text k in m_lines
  mutable std::string m_names;
  mutable std::vector<uint32_t> m_nameEnd;
  mutable std::vector<std::array<int32_t, 10>> m_values;
  mutable std::string m_servings;
  mutable std::vector<uint32_t> m_servingEnd;
  mutable std::vector<CNutrients> m_per100;
};
