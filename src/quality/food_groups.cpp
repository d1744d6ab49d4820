/*
 * Compares summed nutrient totals with a food pattern and with four daily limits. The pattern's
 * levels are parsed from tab-separated text, and the level nearest an energy target is then handed
 * to the group report, which sets each eaten amount beside its target. The report also takes in
 * the limits, which depend on the totals and the sex alone and can be asked for separately.
 */
#include "quality/food_groups.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedDgaPattern[];
extern const unsigned long kEmbeddedDgaPattern_size;

namespace {

constexpr double kEnergyStep = 200;
constexpr double kPercentLimit = 10;
constexpr double kSodiumLimitMg = 2300;
constexpr double kDrinksMen = 2, kDrinksWomen = 1;

}  // namespace

CFoodPattern::CFoodPattern(std::string_view text) {
  ForEachEmbeddedLine(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      [&](std::string_view line) {
                        // energy, vegetables, fruits, grains, whole grains (least), dairy, protein
                        // foods, oils
                        std::array<double, 8> v{};
                        for (size_t i = 0; i < v.size(); ++i) {
                          const size_t tab = line.find('\t');
                          const std::string_view f = line.substr(0, tab);
                          const auto r = std::from_chars(f.data(), f.data() + f.size(), v[i]);
                          if (f.empty() || r.ec != std::errc() || r.ptr != f.data() + f.size())
                            return;
                          // Exactly eight fields are accepted: a tab must follow each of the first
                          // seven and none may follow the eighth. Otherwise the row is dropped
                          // whole, since it is stored after the loop.
                          if ((tab == std::string_view::npos) != (i + 1 == v.size())) return;
                          line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
                        }
                        m_levels.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
                      });
}

const SPatternLevel* CFoodPattern::LevelFor(double energyTarget) const {
  if (m_levels.empty()) return nullptr;
  // Halves round up: 2100 / 200 = 10.5 becomes 11, so 2200, while 2099 gives 2000.
  const double rounded = std::round(energyTarget / kEnergyStep) * kEnergyStep;
  const SPatternLevel* best = &m_levels.front();
  for (const SPatternLevel& l : m_levels) {
    // The strict comparison keeps the earlier level on a tie.
    if (std::abs(l.energy - rounded) < std::abs(best->energy - rounded)) best = &l;
  }
  return best;
}

const CFoodPattern& EmbeddedFoodPattern() {
  static const CFoodPattern pattern(std::string_view(
      reinterpret_cast<const char*>(kEmbeddedDgaPattern), kEmbeddedDgaPattern_size));
  return pattern;
}

std::vector<SGuidelineLimitLine> GuidelineLimitsOf(const CNutrientTotals& t, bool female) {
  const double kcal = t.Amount(CNutrientId::Of("energy"));
  const auto percent = [&](double grams, double kcalPerGram) -> std::optional<double> {
    // Written as a negation so that NaN also gives no value, and the division below never sees
    // zero.
    if (!(kcal > 0)) return std::nullopt;
    return grams * kcalPerGram / kcal * 100.0;
  };
  // The order must follow EGuidelineLimit, because the nutrient report picks a line by using the
  // enum value as index.
  std::vector<SGuidelineLimitLine> out = {
      {EGuidelineLimit::kAddedSugars,
       percent(t.Amount(CNutrientId::Of("add_sugars")) * kGramsPerAddedSugarTsp, kKcalPerGramSugar),
       kPercentLimit},
      {EGuidelineLimit::kSaturatedFat,
       percent(t.Amount(CNutrientId::Of("fatty_acids_total_saturated")), kKcalPerGramFat),
       kPercentLimit},
      {EGuidelineLimit::kSodium, t.Amount(CNutrientId::Of("sodium")), kSodiumLimitMg},
      {EGuidelineLimit::kAlcohol, t.Amount(CNutrientId::Of("a_drinks")),
       female ? kDrinksWomen : kDrinksMen},
  };
  for (SGuidelineLimitLine& l : out) {
    // The percentages and sodium must stay under their limit; the drinks may reach it.
    const bool strict = l.limit != EGuidelineLimit::kAlcohol;
    // At exactly 2300 mg sodium is over, while exactly 2 drinks for a man are not. A limit without
    // a value is never over.
    l.over = l.value && (strict ? *l.value >= l.most : *l.value > l.most);
  }
  return out;
}

SPatternGroupReport PatternGroupsOf(const CNutrientTotals& t, const SPatternLevel& level,
                                    bool female) {
  using K = SPatternGroupLine::EKind;
  using U = ENutrientUnit;
  const auto amount = [&](CNutrientId id) { return t.Amount(id); };
  SPatternGroupReport r;
  r.patternEnergy = level.energy;
  // Legumes are held apart from both totals and are added to vegetables in cups and to protein
  // foods in ounces, so the same beans count in both groups. Whole and refined grains are also
  // parts of the grains line, so the lines must not be summed. The most for refined grains is what
  // the whole-grain minimum leaves: 6 grains with at least 3 whole allow 3.
  r.groups = {
      {EPatternGroup::kFruits, U::kCupEq, amount(CNutrientId::Of("f_total")), level.fruits},
      {EPatternGroup::kVegetables, U::kCupEq,
       amount(CNutrientId::Of("v_total")) + amount(CNutrientId::Of("v_legumes")), level.vegetables},
      {EPatternGroup::kGrains, U::kOzEq, amount(CNutrientId::Of("g_total")), level.grains},
      {EPatternGroup::kWholeGrains, U::kOzEq, amount(CNutrientId::Of("g_whole")),
       level.wholeGrainsMin, K::kAtLeast},
      {EPatternGroup::kRefinedGrains, U::kOzEq, amount(CNutrientId::Of("g_refined")),
       level.grains - level.wholeGrainsMin, K::kAtMost},
      {EPatternGroup::kDairy, U::kCupEq, amount(CNutrientId::Of("d_total")), level.dairy},
      {EPatternGroup::kProteinFoods, U::kOzEq,
       amount(CNutrientId::Of("pf_total")) + amount(CNutrientId::Of("pf_legumes")),
       level.proteinFoods},
      {EPatternGroup::kOils, U::kGram, amount(CNutrientId::Of("oils")), level.oils},
  };
  r.limits = GuidelineLimitsOf(t, female);
  // Total fruit stands in for the whole set of pattern values: a food where it is unknown counts
  // as having none.
  r.foodsWithoutValues = t.UnknownFoods(CNutrientId::Of("f_total"));
  return r;
}
