/*
 * Supplies the household portions of a food as text and grams. Built-in foods take theirs from an
 * embedded table that is parsed on first use and then kept for the whole run. A personal food has
 * just one portion, put together from its line on each call.
 */
#include "food/food_portions.h"

#include <array>
#include <charconv>

#include "base/embedded_lines.h"
#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_food_file.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

extern const unsigned char kEmbeddedFoodPortions[];
extern const unsigned long kEmbeddedFoodPortions_size;

std::vector<SFoodPortion> ParsePortionField(std::string_view field) {
  std::vector<SFoodPortion> out;
  while (!field.empty()) {
    const size_t bar = field.find('|');
    const std::string_view piece = field.substr(0, bar);
    // The last piece has no bar after it; setting field to empty there ends the loop.
    field = bar == std::string_view::npos ? std::string_view() : field.substr(bar + 1);
    // Splitting at the last "=" lets the portion text hold one itself: "a=b=30" is "a=b" of 30
    // grams. A piece with no text before the "=" is dropped.
    const size_t eq = piece.rfind('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    double grams = 0;
    const std::string_view number = piece.substr(eq + 1);
    const auto r = std::from_chars(number.data(), number.data() + number.size(), grams);
    // The number must use up the whole piece, and the negated comparison also rejects NaN, which
    // from_chars can read.
    if (r.ec != std::errc() || r.ptr != number.data() + number.size() || !(grams > 0)) continue;
    out.push_back({std::string(piece.substr(0, eq)), grams});
  }
  return out;
}

const std::vector<SFoodPortion>& FoodPortions(uint16_t f) {
  // Rows: index, portions. Read once; the header and bad rows are skipped.
  static const auto table = [] {
    std::array<std::vector<SFoodPortion>, kBuiltInFoodCount> t;
    ForEachEmbeddedLine(
        kEmbeddedFoodPortions, kEmbeddedFoodPortions_size, [&](std::string_view line) {
          const size_t tab = line.find('\t');
          if (tab == std::string_view::npos) return;
          unsigned index = 0;
          const auto r = std::from_chars(line.data(), line.data() + tab, index);
          // The bound on index protects the array write below.
          if (r.ec != std::errc() || r.ptr != line.data() + tab || index >= kBuiltInFoodCount)
            return;
          // A later row for the same index replaces the earlier one.
          t[index] = ParsePortionField(line.substr(tab + 1));
        });
    return t;
  }();
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<SFoodPortion> kNone;
  return f < kBuiltInFoodCount ? table[f] : kNone;
}

std::vector<SFoodPortion> PortionsOfFood(CPersonalFoods& personal, uint16_t f) {
  if (f < kBuiltInFoodCount) return FoodPortions(f);
  if (f >= kFirstPersonalFood + personal.Count()) return {};
  const std::string line = personal.Line(static_cast<uint16_t>(f - kFirstPersonalFood));
  std::string text = ParsePersonalFoodServing(line);
  if (text.empty()) text = StringOrEmpty(IDS_PERSONAL_ONE_SERVING);
  // Value 0 of a personal food is the grams of its serving.
  return {{text, static_cast<double>(ParsePersonalFoodValues(line)[0])}};
}
