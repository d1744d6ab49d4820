#include "food/personal_table.h"

#include <algorithm>
#include <cstring>

namespace {

// The characters of a read as C strings see them: up to a NUL, without the line end.
// raw holds the bytes of the read, so a "\r\n" there is its line end.
std::string_view Content(std::string_view read, bool raw) {
  const bool lineEnd = !read.empty() && read.back() == '\n';
  if (lineEnd) read.remove_suffix(1);
  if (lineEnd && raw && !read.empty() && read.back() == '\r') read.remove_suffix(1);
  return read.substr(0, read.find('\0'));
}

// Bytes of one read from the start of bytes, 0 at the end of the file.
size_t ReadLength(std::string_view bytes) {
  const size_t chars = kPersonalReadChars;
  const size_t window = std::min(bytes.size(), chars + 1);
  const void* nl = std::memchr(bytes.data(), '\n', window);
  if (nl != nullptr) {
    const size_t j = static_cast<size_t>(static_cast<const char*>(nl) - bytes.data());
    // A "\r\n" is one character: it may start at the last place of a read.
    if (j < chars || (j == chars && bytes[j - 1] == '\r')) return j + 1;
  }
  return std::min(bytes.size(), chars);
}

std::string_view NameOf(std::string_view content) {
  if (content.empty()) return {};
  content.remove_prefix(1);
  return content.substr(0, content.find('"'));
}

// A field's leading decimal number: blanks and tabs, an optional sign, digits. Only the
// low 16 bits count, read as signed; 0 or below (and any negative field) is 0.
int32_t FieldValue(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  uint32_t low = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    low = (low * 10 + static_cast<uint32_t>(field[i] - '0')) & 0xFFFF;
  }
  const int32_t v = static_cast<int16_t>(static_cast<uint16_t>(low));
  return negative || v <= 0 ? 0 : v;
}

}  // namespace

size_t ReadPersonalFoodLine(std::string_view bytes, std::string* text) {
  const size_t used = ReadLength(bytes);
  if (text) {
    text->assign(bytes.substr(0, used));
    if (text->size() >= 2 && text->back() == '\n' && (*text)[text->size() - 2] == '\r') {
      text->erase(text->size() - 2, 1);
    }
  }
  return used;
}

std::string ParsePersonalFoodName(std::string_view line) {
  return std::string(NameOf(Content(line, false)));
}

namespace {

// What follows a line's ten values: its serving text and its source.
std::string_view TailOfValues(std::string_view line) {
  line = Content(line, true);
  if (line.empty()) return {};
  line.remove_prefix(1);
  line.remove_prefix(std::min(line.find_first_not_of('"'), line.size()));
  const size_t quote = line.find('"');
  if (quote == std::string_view::npos) return {};
  std::string_view rest = line.substr(quote + 1);
  // Ten fields that are not empty, as the values are read; the rest is the serving.
  int fields = 0;
  while (!rest.empty() && fields < 10) {
    const size_t comma = rest.find(',');
    if (comma != 0) ++fields;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
  return rest;
}

}  // namespace

std::string ParsePersonalFoodServing(std::string_view line) {
  std::string_view tail = TailOfValues(line);
  SplitFoodSource(&tail);
  return std::string(tail);
}

SFoodSource ParsePersonalFoodSource(std::string_view line) {
  std::string_view tail = TailOfValues(line);
  return SplitFoodSource(&tail);
}

std::array<int32_t, 10> ParsePersonalFoodValues(std::string_view line) {
  std::array<int32_t, 10> v{};
  line = Content(line, false);
  if (!line.empty()) {
    line.remove_prefix(1);
    // An empty name leaves the opening quotes in a run: they are skipped, the values
    // then take the name's place.
    line.remove_prefix(std::min(line.find_first_not_of('"'), line.size()));
    const size_t quote = line.find('"');
    std::string_view rest =
        quote == std::string_view::npos ? std::string_view() : line.substr(quote + 1);
    size_t n = 0;
    while (n < v.size() && !rest.empty()) {
      const size_t comma = rest.find(',');
      const std::string_view field = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      if (!field.empty()) v[n++] = FieldValue(field);
    }
  }
  if (v[0] == 0) v[0] = 100;
  return v;
}

bool IsRemovedPersonalFoodLine(std::string_view line) {
  return !line.empty() && line.front() == kRemovedPersonalFoodMark;
}

CNutrients ComputePersonalNutrients(const std::array<int32_t, 10>& v, uint16_t grams) {
  CNutrients n;
  const int32_t amount = grams != 0 ? grams : v[0];
  n[kWeight] = amount;
  for (int i = 1; i < kNutrientCount; ++i) n[i] = v[i] * amount / v[0];
  return n;
}

CPersonalTable::CPersonalTable(std::string_view bytes, size_t maxReads) {
  m_lines.reserve(bytes.size());
  while (m_lineEnd.size() < maxReads) {
    const size_t used = ReadPersonalFoodLine(bytes);
    if (used == 0) break;
    std::string_view read = bytes.substr(0, used);
    bytes.remove_prefix(used);
    // "\r\n" reads as "\n", as in ReadPersonalFoodLine.
    if (read.size() >= 2 && read.substr(read.size() - 2) == "\r\n") {
      m_lines.append(read.substr(0, read.size() - 2));
      m_lines += '\n';
    } else {
      m_lines.append(read);
    }
    m_lineEnd.push_back(static_cast<uint32_t>(m_lines.size()));
  }
}

// Names and values are parsed the first time any is asked for: a run that lists only the
// built-in foods never parses them.
std::string_view CPersonalTable::Name(size_t k) const {
  if (m_nameEnd.size() != Count()) {
    m_names.reserve(m_lines.size());
    m_nameEnd.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) {
      m_names.append(NameOf(Content(Line(i), false)));
      m_nameEnd.push_back(static_cast<uint32_t>(m_names.size()));
    }
  }
  return Slice(m_names, m_nameEnd, k);
}

std::string_view CPersonalTable::Serving(size_t k) const {
  if (m_servingEnd.size() != Count()) {
    m_servingEnd.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) {
      m_servings.append(ParsePersonalFoodServing(Line(i)));
      m_servingEnd.push_back(static_cast<uint32_t>(m_servings.size()));
    }
  }
  return Slice(m_servings, m_servingEnd, k);
}

const std::array<int32_t, 10>& CPersonalTable::Values(size_t k) const {
  if (m_values.size() != Count()) {
    m_values.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) m_values.push_back(ParsePersonalFoodValues(Line(i)));
  }
  return m_values[k];
}

const CNutrients& CPersonalTable::Per100Grams(size_t k) const {
  if (m_per100.size() != Count()) {
    m_per100.reserve(Count());
    for (size_t i = 0; i < Count(); ++i)
      m_per100.push_back(ComputePersonalNutrients(Values(i), 100));
  }
  return m_per100[k];
}

bool CPersonalTable::Removed(size_t k) const { return IsRemovedPersonalFoodLine(Line(k)); }
