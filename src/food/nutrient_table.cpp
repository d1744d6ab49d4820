/*
 * Reads the tab-separated table of nutrients per 100 g into rows that are looked up by food code.
 * The first line that is not empty names the columns; each later one is a code and its values, and
 * it is either taken whole or dropped. The derived sums are added to a row before it is stored.
 * Sorting afterwards makes the binary search of Per100Grams possible.
 */
#include "food/nutrient_table.h"

#include <algorithm>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedUsdaNutrients[];
extern const unsigned long kEmbeddedUsdaNutrients_size;

namespace {

// The fields of a tab-separated line, in turn.
class CFields {
 public:
  explicit CFields(std::string_view line) : m_rest(line) {}
  // Empty fields count: "a", tab, tab, "b" gives "a", "" and "b". The last field is the one
  // without a tab behind it, and the call after it returns false.
  bool Next(std::string_view* field) {
    if (m_done) return false;
    const size_t tab = m_rest.find('\t');
    *field = m_rest.substr(0, tab);
    if (tab == std::string_view::npos) {
      m_done = true;
    } else {
      m_rest.remove_prefix(tab + 1);
    }
    return true;
  }

 private:
  std::string_view m_rest;
  bool m_done = false;
};

// A plain decimal "12.345" (what the builder writes); false for anything else. Digits are
// gathered as a whole number and divided once, so "5.1" is the double nearest 5.1.
bool ParseDecimal(std::string_view s, double* v) {
  // At most 18 characters keep the digits below 10^18, within 64 bits.
  if (s.empty() || s.size() > 18) return false;
  uint64_t whole = 0;
  uint64_t scale = 1;
  bool point = false;
  bool digits = false;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      whole = whole * 10 + static_cast<uint64_t>(c - '0');
      // "12.345" ends as whole 12345 and scale 1000.
      if (point) scale *= 10;
      digits = true;
    } else {
      return false;
    }
  }
  // Turns down a lone "."; ".5" and "5." pass.
  if (!digits) return false;
  *v = static_cast<double>(whole) / static_cast<double>(scale);
  return true;
}

bool ParseCode(std::string_view s, uint32_t* code) {
  double v = 0;
  // The limit is the largest 32-bit value, tested before the cast, which would be undefined beyond
  // it.
  if (s.find('.') != std::string_view::npos || !ParseDecimal(s, &v) || v > 4294967295.0)
    return false;
  *code = static_cast<uint32_t>(v);
  return true;
}

}  // namespace

void AddNutrientSums(CNutrientAmounts* a) {
  const auto sum = [&](CNutrientId into, CNutrientId x, CNutrientId y) {
    // With one part unknown the sum stays unknown, not too low. Totals of 1.5 and legumes of 0.5
    // give 2 cups of vegetables.
    if (a->Known(x) && a->Known(y)) a->Set(into, (*a)[x] + (*a)[y]);
  };
  sum(CNutrientId::Of("vegetables"), CNutrientId::Of("v_total"), CNutrientId::Of("v_legumes"));
  sum(CNutrientId::Of("protein_foods"), CNutrientId::Of("pf_total"), CNutrientId::Of("pf_legumes"));
  constexpr CNutrientId tsp = CNutrientId::Of("add_sugars");
  // 5 teaspoons become 21 g.
  if (a->Known(tsp)) a->Set(CNutrientId::Of("added_sugars_g"), (*a)[tsp] * kGramsPerAddedSugarTsp);
}

CNutrientTable::CNutrientTable(std::string_view text) {
  std::vector<std::optional<CNutrientId>> columns;
  bool header = true;
  std::vector<std::pair<uint32_t, CNutrientAmounts>> rows;
  ForEachEmbeddedLine(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      [&](std::string_view line) {
                        if (line.empty()) return;
                        CFields fields(line);
                        std::string_view f;
                        if (header) {
                          header = false;
                          fields.Next(&f);  // the food code's column
                          while (fields.Next(&f)) columns.push_back(CNutrientId::OfColumn(f));
                          return;
                        }
                        uint32_t code = 0;
                        if (!fields.Next(&f) || !ParseCode(f, &code)) return;
                        CNutrientAmounts a;
                        size_t c = 0;
                        while (fields.Next(&f)) {
                          double v = 0;
                          // An empty or unreadable value, or one field too many, drops the whole
                          // row.
                          if (c >= columns.size() || !ParseDecimal(f, &v)) return;
                          // A column without an id is still parsed and counted, so later values
                          // keep their columns.
                          if (columns[c]) a.Set(*columns[c], v);
                          ++c;
                        }
                        // A row cut short is dropped too.
                        if (c != columns.size()) return;
                        AddNutrientSums(&a);
                        rows.emplace_back(code, a);
                      });
  // Stable, so rows with the same code stay in text order and the loop below keeps the earliest.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  m_codes.reserve(rows.size());
  m_rows.reserve(rows.size());
  for (auto& [code, a] : rows) {
    if (!m_codes.empty() && m_codes.back() == code) continue;  // the first of a code holds
    m_codes.push_back(code);
    // Added together with its code, so the same index serves both vectors.
    m_rows.push_back(a);
  }
}

// Null for a code without a row; otherwise the pointer is into this table and lasts as long as it
// does.
const CNutrientAmounts* CNutrientTable::Per100Grams(uint32_t code) const {
  const auto it = std::lower_bound(m_codes.begin(), m_codes.end(), code);
  if (it == m_codes.end() || *it != code) return nullptr;
  return &m_rows[static_cast<size_t>(it - m_codes.begin())];
}

const CNutrientTable& EmbeddedNutrientTable() {
  // Parsed during the first call only; later calls return the same table.
  static const CNutrientTable table(std::string_view(
      reinterpret_cast<const char*>(kEmbeddedUsdaNutrients), kEmbeddedUsdaNutrients_size));
  return table;
}
