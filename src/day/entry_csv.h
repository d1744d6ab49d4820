#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day/day.h"

// The fields of one CSV line, quoted ones as spreadsheets write them (RFC 4180); blanks
// around a quoted field are left out, as numbers are read. Nothing for a broken quote.
std::optional<std::vector<std::string>> CsvFields(std::string_view line);
// A whole number 0-65535 with blanks around it; nothing for any other text.
std::optional<uint16_t> ParseWord(std::string_view text);

// Builds a day from the rows orvanel-cli import reads: a header row that names the columns
// meal, food and grams (any order and case, other columns left alone), then one entry a
// row; a meal is its number 0-5 or its title. Blank lines are skipped.
class CEntryCsvReader {
 public:
  struct SProblem {
    int line = 0;  // from 1
    std::string why;
    bool last = false;  // nothing after it can be read (a bad header)
  };

  // Reads the next line, given without its line end; the problem of a bad one.
  std::optional<SProblem> Read(std::string_view line);
  // The problem of rows that ended before a header came.
  std::optional<SProblem> Finish() const;
  // The entries of the good rows.
  const CDay& Day() const { return m_day; }
  int LineNumber() const { return m_line; }

 private:
  std::optional<std::string> ReadHeader(std::string_view line);

  CDay m_day;
  int m_line = 0;
  bool m_header = false;
  bool m_stopped = false;
  size_t m_columnCount = 0;
  size_t m_meal = 0, m_food = 0, m_grams = 0;
};
