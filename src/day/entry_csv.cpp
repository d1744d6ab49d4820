/*
 * Turns CSV text, handed over a line at a time, into the entries of a day. The first line that is
 * not blank goes to ReadHeader, which stores the positions of the three needed columns; each later
 * row is split by CsvFields and picked apart by those positions. A bad row yields a problem and
 * adds nothing, while a bad header stops all further reading. Finish belongs after the last line,
 * since only then is a header known to be absent.
 */
#include "day/entry_csv.h"

#include <cctype>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace {

bool Blank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which bytes of non-ASCII text can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trimmed(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A meal as its number 0-5 or its title in any case ("Breakfast", "snack - morning").
std::optional<uint16_t> ParseMeal(std::string_view text) {
  // Text that parses as a number is never tried as a title, so "6" is refused at once.
  if (const auto n = ParseWord(text)) {
    if (*n < kMealCount) return n;
    return std::nullopt;
  }
  const std::string t = Lower(Trimmed(text));
  for (int m = 0; m < kMealCount; ++m) {
    if (t == Lower(MealTitle(m))) return static_cast<uint16_t>(m);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> CsvFields(std::string_view line) {
  // Starting with one field means a line has one field more than its separating commas: "a,,b"
  // gives three, the middle one empty.
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',') {
      fields.emplace_back();
    } else if (line[i] == '"' && Blank(fields.back())) {
      // A quote opens a quoted field only while the field is blank so far, and those blanks are
      // dropped. In 5"x the quote is plain text.
      std::string& f = fields.back();
      f.clear();
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            f += '"';
            ++i;
          } else {
            break;
          }
        } else {
          f += line[i];
        }
      }
      const size_t next = line.find_first_not_of(" \t", i + 1);
      if (next != std::string_view::npos && line[next] != ',') return std::nullopt;
      // Stops one short of the comma so that the loop's ++i lands on it and opens the next field.
      // In "a" ,b the closing quote is at 2 and the comma at 4, so i becomes 3.
      i = (next == std::string_view::npos ? line.size() : next) - 1;
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

std::optional<uint16_t> ParseWord(std::string_view text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::nullopt;
  const size_t e = text.find_last_not_of(' ') + 1;
  uint32_t n = 0;
  for (size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + static_cast<uint32_t>(text[i] - '0');
    // Checked after every digit, so n is at most 65535 before the next step and cannot wrap,
    // however long the text.
    if (n > 0xFFFF) return std::nullopt;
  }
  return static_cast<uint16_t>(n);
}

std::optional<std::string> CEntryCsvReader::ReadHeader(std::string_view line) {
  static const char* const kNames[] = {"meal", "food", "grams"};
  // Slots, names and seen flags share the index k. "Grams,Food,Note,Meal" sets m_grams to 0,
  // m_food to 1, m_meal to 3 and m_columnCount to 4.
  size_t* const slots[] = {&m_meal, &m_food, &m_grams};
  const std::vector<std::string> f = CsvFields(line).value_or(std::vector<std::string>());
  m_columnCount = f.size();
  bool seen[3] = {false, false, false};
  for (size_t i = 0; i < f.size(); ++i) {
    const std::string name = Lower(Trimmed(f[i]));
    for (int k = 0; k < 3; ++k) {
      if (name != kNames[k]) continue;
      if (seen[k]) return FormatString(IDS_CLI_HEADER_TWICE, {kNames[k]});
      seen[k] = true;
      *slots[k] = i;
    }
  }
  if (!seen[0] && !seen[1] && !seen[2]) return StringOrEmpty(IDS_CLI_HEADER_MISSING);
  for (int k = 0; k < 3; ++k) {
    if (!seen[k]) return FormatString(IDS_CLI_HEADER_NO_COLUMN, {kNames[k]});
  }
  return std::nullopt;
}

std::optional<CEntryCsvReader::SProblem> CEntryCsvReader::Read(std::string_view line) {
  // Counted before any return, so blank lines keep the reported numbers in step with the input.
  ++m_line;
  if (m_stopped || Blank(line)) return std::nullopt;
  if (!m_header) {
    m_header = true;
    if (std::optional<std::string> why = ReadHeader(line)) {
      m_stopped = true;  // without its header no row can be read
      return SProblem{m_line, std::move(*why), true};
    }
    return std::nullopt;
  }
  // A broken quote becomes zero fields, which fails the count check below. That check also keeps
  // the three column positions within f.
  const std::vector<std::string> f = CsvFields(line).value_or(std::vector<std::string>());
  if (f.size() != m_columnCount)
    return SProblem{m_line, FormatString(IDS_CLI_ROW_FIELDS, {std::to_string(m_columnCount)})};
  const std::optional<uint16_t> meal = ParseMeal(f[m_meal]);
  if (!meal) return SProblem{m_line, StringOrEmpty(IDS_CLI_ROW_MEAL)};
  const std::optional<uint16_t> food = ParseWord(f[m_food]);
  if (!food) return SProblem{m_line, StringOrEmpty(IDS_CLI_ROW_FOOD)};
  const std::optional<uint16_t> grams = ParseWord(f[m_grams]);
  if (!grams) return SProblem{m_line, StringOrEmpty(IDS_CLI_ROW_GRAMS)};
  m_day.Meal(*meal).Append(CFood(*food, *grams));
  return std::nullopt;
}

std::optional<CEntryCsvReader::SProblem> CEntryCsvReader::Finish() const {
  if (m_header) return std::nullopt;
  return SProblem{1, StringOrEmpty(IDS_CLI_HEADER_MISSING), true};
}
