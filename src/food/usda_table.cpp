/*
 * Parses the embedded tab-separated survey text once, on the first call of Instance, and from then
 * on serves the foods unchanged by position or by code. UsdaAmounts turns a food's stored values
 * into the amounts of a given weight.
 */
#include "food/usda_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedUsdaFoods[];
extern const unsigned long kEmbeddedUsdaFoods_size;

namespace {

template <typename T>
bool ParseNumber(std::string_view s, T* v) {
  // The whole field must be a number that fits: an empty field, "12a" or an overflowing value
  // fails.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

const CUsdaTable& CUsdaTable::Instance() {
  static const CUsdaTable table(
      std::string_view(reinterpret_cast<const char*>(kEmbeddedUsdaFoods), kEmbeddedUsdaFoods_size));
  return table;
}

CUsdaTable::CUsdaTable(std::string_view text) {
  ForEachEmbeddedLine(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      [&](std::string_view line) {
                        std::array<std::string_view, 3 + kNutrientCount - 1> f;
                        size_t n = 0;
                        while (n < f.size()) {
                          const size_t tab = line.find('\t');
                          f[n++] = line.substr(0, tab);
                          if (tab == std::string_view::npos) break;
                          line.remove_prefix(tab + 1);
                        }
                        SUsdaFood food;
                        // A row with too few fields, a bad code or no name is left out whole;
                        // fields beyond the last expected one are ignored.
                        if (n != f.size() || !ParseNumber(f[0], &food.code) || f[1].empty()) return;
                        for (size_t i = 0; i < food.per100g.size(); ++i) {
                          if (!ParseNumber(f[3 + i], &food.per100g[i])) return;
                        }
                        food.name = std::string(f[1]);
                        food.portions = ParsePortionField(f[2]);
                        m_foods.push_back(std::move(food));
                      });
}

const SUsdaFood* CUsdaTable::FindCode(uint32_t code) const {
  // Halving relies on rows in ascending code order, which the constructor keeps but does not
  // establish.
  const auto it = std::lower_bound(m_foods.begin(), m_foods.end(), code,
                                   [](const SUsdaFood& f, uint32_t c) { return f.code < c; });
  return it != m_foods.end() && it->code == code ? &*it : nullptr;
}

CNutrients UsdaAmounts(const SUsdaFood& food, double grams) {
  CNutrients n;
  n[kWeight] = static_cast<int32_t>(std::lround(grams));
  for (int i = 1; i < kNutrientCount; ++i) {
    // per100g lacks the weight, hence i - 1. With a scale of 10, a stored 250 means 25 per 100 g,
    // and 40 g give 250 * 40 / 1000 = 10.
    n[i] = static_cast<int32_t>(std::lround(food.per100g[static_cast<size_t>(i - 1)] * grams /
                                            (100.0 * kStorageScale[static_cast<size_t>(i)])));
  }
  return n;
}
