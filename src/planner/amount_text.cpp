/*
 * Reads an amount typed for one food and turns it into grams. The constructor reduces the food's
 * portions to measures with the grams of one; Read splits the text into a count and a unit and
 * tries servings, grams and ounces before those measures. Grams passes the result to
 * QuickAmountGrams with the stored serving weight. The measures are set only in the constructor,
 * so the later calls can come in any order.
 */
#include "planner/amount_text.h"

#include <cmath>
#include <initializer_list>

#include "base/string_table.h"
#include "food/search_fold.h"
#include "res/string_ids.h"

namespace {

std::string_view Trimmed(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") + 1 - b);
}

bool OneOf(std::string_view unit, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (unit == n) return true;
  return false;
}

// "cups" and "slices" name "cup" and "slice"; "pieces" and "boxes" alike.
bool NamesMeasure(std::string_view unit, std::string_view measure) {
  // A portion such as "1 (large)" has an empty head. Without this test the units "s" and "es"
  // would count as its plurals.
  if (measure.empty()) return false;
  if (unit == measure) return true;
  if (unit.size() == measure.size() + 1 && unit.back() == 's')
    return unit.substr(0, measure.size()) == measure;
  return unit.size() == measure.size() + 2 && unit.substr(measure.size()) == "es" &&
         unit.substr(0, measure.size()) == measure;
}

std::optional<double> Decimal(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
      text.find('.') != text.rfind('.') || text == ".")
    return std::nullopt;
  // The scale stays 0 until the point sets it to 1, then grows tenfold with each digit: "1.5"
  // gives v 15 and scale 10, so 1.5. A whole number keeps scale 0 and is returned undivided.
  double v = 0, scale = 0;
  for (char c : text) {
    if (c == '.') {
      scale = 1;
      continue;
    }
    v = v * 10 + (c - '0');
    scale *= 10;
  }
  return scale > 0 ? v / scale : v;
}

}  // namespace

std::optional<double> ParseQuantity(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return Decimal(text);
  // Each side must be a decimal by itself, so "1/" and "1/2/3" are refused.
  const auto a = Decimal(text.substr(0, slash)), b = Decimal(text.substr(slash + 1));
  if (!a || !b || *b == 0) return std::nullopt;
  return *a / *b;
}

CAmountText::CAmountText(uint16_t servingWeight, const std::vector<SFoodPortion>& portions)
    : m_servingWeight(servingWeight) {
  for (const SFoodPortion& p : portions) {
    const std::string text = FoldForSearch(p.text);
    const size_t space = text.find(' ');
    if (space == std::string::npos) continue;
    const auto per = ParseQuantity(text.substr(0, space));
    // Only a portion that starts with a positive count and a space becomes a measure; this also
    // keeps the division below from dividing by zero.
    if (!per || !(*per > 0)) continue;
    const std::string_view whole = Trimmed(std::string_view(text).substr(space + 1));
    const std::string_view head = Trimmed(whole.substr(0, whole.find_first_of(",(")));
    // "1/2 cup, chopped" of 60 g is stored as name "cup, chopped", head "cup" and 120 g. The names
    // are copied because the views point into text, which ends with this pass.
    m_measures.push_back({std::string(whole), std::string(head), p.grams / *per});
  }
}

CAmountText CAmountText::OfFood(CPersonalFoods& personal, uint16_t f) {
  return CAmountText(ServingWeightOf(personal, f), FoodPortions(f));
}

std::optional<SQuickAmount> CAmountText::Read(std::string_view raw) const {
  const std::string text = FoldForSearch(Trimmed(raw));
  // "1.5 cup" splits at 3 into "1.5" and " cup". Text that starts with a letter has an empty count
  // and is refused.
  const size_t n = text.find_first_not_of("0123456789./");
  const auto count = ParseQuantity(std::string_view(text).substr(0, n));
  // A very long row of digits can overflow to infinity, which is refused here.
  if (!count || !(*count > 0) || !std::isfinite(*count)) return std::nullopt;
  std::string_view unit =
      n == std::string::npos ? std::string_view() : Trimmed(std::string_view(text).substr(n));
  if (!unit.empty() && unit.back() == '.') unit.remove_suffix(1);
  const auto value = static_cast<float>(*count);
  if (OneOf(unit, {"", "serving", "servings", "unit", "units"}))
    return SQuickAmount{0, EQuickKind::kServings, value};
  if (OneOf(unit, {"g", "gram", "grams"})) return SQuickAmount{0, EQuickKind::kGrams, value};
  if (OneOf(unit, {"oz", "ounce", "ounces"})) return SQuickAmount{0, EQuickKind::kOunces, value};
  // The whole measure first, so that "fl oz" is never read as its head alone.
  for (const bool whole : {true, false}) {
    // When several measures share a head, the first portion in the list wins. The result is
    // already in grams: "2 cups" at 244 g a cup gives 488.
    for (const SMeasure& m : m_measures) {
      if (NamesMeasure(unit, whole ? m.name : m.head))
        return SQuickAmount{0, EQuickKind::kGrams, static_cast<float>(*count * m.grams)};
    }
  }
  return std::nullopt;
}

std::optional<uint32_t> CAmountText::Grams(std::string_view text) const {
  const std::optional<SQuickAmount> amount = Read(text);
  if (!amount) return std::nullopt;
  const uint32_t grams = QuickAmountGrams(*amount, m_servingWeight);
  // "0.5 g" is cut to 0 and refused, while a serving count gives at least 1.
  if (grams == 0) return std::nullopt;  // less than a gram
  return grams;
}

std::string CAmountText::UnitNames() const {
  std::string names = StringOrEmpty(IDS_AMOUNT_UNITS);
  std::vector<std::string_view> seen;
  for (const SMeasure& m : m_measures) {
    bool again = false;
    for (std::string_view s : seen) again = again || s == m.name;
    if (again) continue;
    seen.push_back(m.name);
    names += "; " + m.name;
  }
  return names;
}
