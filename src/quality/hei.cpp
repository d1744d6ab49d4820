/*
 * Scores summed foods on thirteen components and ranks the changes that would gain the most
 * points. Each component's amount is turned into a density, placed between its two standards and
 * multiplied by its points; the results add up to the total. The score also keeps the amount that
 * would earn full points, from which the ranking works out how much more or less to eat. The
 * standards, amounts and scored components share one index, so their orders must agree.
 */
#include "quality/hei.h"

#include <algorithm>

namespace {

using C = EHeiComponent;
using D = SHeiStandard::EDensity;

// Krebs-Smith et al. 2018, the standards HEI-2020 keeps for ages 2 and older.
constexpr std::array<SHeiStandard, kHeiComponentCount> kStandards = {{
    {C::kTotalFruits, 5, 0.8, 0, D::kPer1000Kcal},
    {C::kWholeFruits, 5, 0.4, 0, D::kPer1000Kcal},
    {C::kTotalVegetables, 5, 1.1, 0, D::kPer1000Kcal},
    {C::kGreensAndBeans, 5, 0.2, 0, D::kPer1000Kcal},
    {C::kWholeGrains, 10, 1.5, 0, D::kPer1000Kcal},
    {C::kDairy, 10, 1.3, 0, D::kPer1000Kcal},
    {C::kTotalProteinFoods, 5, 2.5, 0, D::kPer1000Kcal},
    {C::kSeafoodPlantProteins, 5, 0.8, 0, D::kPer1000Kcal},
    {C::kFattyAcids, 10, 2.5, 1.2, D::kRatio},
    {C::kRefinedGrains, 10, 1.8, 4.3, D::kPer1000Kcal},
    {C::kSodium, 10, 1.1, 2.0, D::kPer1000Kcal},
    {C::kAddedSugars, 10, 6.5, 26, D::kPercentOfEnergy},
    {C::kSaturatedFats, 10, 8, 16, D::kPercentOfEnergy},
}};

double Sum(const CNutrientTotals& t, std::initializer_list<CNutrientId> ids) {
  double s = 0;
  for (CNutrientId id : ids) s += t.Amount(id);
  return s;
}

// The share of the points between the standard for none and the one for full points.
double Proportion(double density, const SHeiStandard& s) {
  // One formula serves both directions, as the signs cancel when best is below worst. Refined
  // grains at 3.05 give (3.05 - 4.3) / (1.8 - 4.3) = 0.5. The two standards must differ, or this
  // divides by zero.
  return std::clamp((density - s.worst) / (s.best - s.worst), 0.0, 1.0);
}

}  // namespace

const std::array<SHeiStandard, kHeiComponentCount>& HeiStandards() { return kStandards; }

std::optional<SHeiScore> ScoreHei(const CNutrientTotals& t) {
  const double kcal = t.Amount(CNutrientId::Of("energy"));
  // Every density below divides by energy or by saturated fat; this guards the first, and the
  // fatty acids case guards the second.
  if (!(kcal > 0)) return std::nullopt;
  const double per1000 = kcal / 1000.0;
  const double fruits = t.Amount(CNutrientId::Of("f_total"));
  const double legumesCup = t.Amount(CNutrientId::Of("v_legumes"));
  const double legumesOz = t.Amount(CNutrientId::Of("pf_legumes"));
  const double saturated = t.Amount(CNutrientId::Of("fatty_acids_total_saturated"));
  const double unsaturated = Sum(t, {CNutrientId::Of("fatty_acids_total_monounsaturated"),
                                     CNutrientId::Of("fatty_acids_total_polyunsaturated")});
  const double sugarsG = t.Amount(CNutrientId::Of("add_sugars")) * kGramsPerAddedSugarTsp;
  // What each component counts, in the amount's own unit.
  const std::array<double, kHeiComponentCount> amounts = {
      fruits,
      fruits - t.Amount(CNutrientId::Of("f_juice")),
      t.Amount(CNutrientId::Of("v_total")) + legumesCup,
      t.Amount(CNutrientId::Of("v_drkgr")) + legumesCup,
      t.Amount(CNutrientId::Of("g_whole")),
      t.Amount(CNutrientId::Of("d_total")),
      t.Amount(CNutrientId::Of("pf_total")) + legumesOz,
      Sum(t, {CNutrientId::Of("pf_seafd_hi"), CNutrientId::Of("pf_seafd_low"),
              CNutrientId::Of("pf_nutsds"), CNutrientId::Of("pf_soy")}) +
          legumesOz,
      unsaturated,
      t.Amount(CNutrientId::Of("g_refined")),
      t.Amount(CNutrientId::Of("sodium")),
      sugarsG,
      saturated,
  };
  SHeiScore out;
  out.foods = t.Foods();
  out.foodsWithoutValues = t.UnknownFoods(CNutrientId::Of("f_total"));
  // Entry i of the amounts is scored by standard i, so a component added or moved in one list must
  // be moved in the other too.
  for (size_t i = 0; i < kStandards.size(); ++i) {
    const SHeiStandard& s = kStandards[i];
    SHeiComponentScore& c = out.components[i];
    c.component = s.component;
    c.points = s.points;
    // Whole fruits are a difference, total less juice, which could fall below zero.
    c.amount = std::max(0.0, amounts[i]);
    double share = 0;
    switch (s.component) {
      case C::kFattyAcids:
        // No saturated fat at all is the best ratio there is.
        c.density = saturated > 0 ? c.amount / saturated : 0;
        // Without saturated fat the density is stored as 0, which would score nothing, so the
        // share is set directly. Otherwise a ratio of 1.85 gives (1.85 - 1.2) / 1.3 = 0.5.
        share = saturated > 0 ? Proportion(c.density, s) : 1.0;
        c.amountForFull = s.best * saturated;
        break;
      case C::kSodium:
        // Grams per 1,000 kcal from milligrams.
        c.density = c.amount / 1000.0 / per1000;
        share = Proportion(c.density, s);
        // Back to milligrams: at 2000 kcal full points need at most 1.1 * 1000 * 2 = 2200 mg.
        c.amountForFull = s.best * 1000.0 * per1000;
        break;
      case C::kAddedSugars:
        c.density = c.amount * kKcalPerGramSugar / kcal * 100.0;
        share = Proportion(c.density, s);
        // The density formula solved for grams, at the energy actually eaten.
        c.amountForFull = s.best / 100.0 * kcal / kKcalPerGramSugar;
        break;
      case C::kSaturatedFats:
        c.density = c.amount * kKcalPerGramFat / kcal * 100.0;
        share = Proportion(c.density, s);
        c.amountForFull = s.best / 100.0 * kcal / kKcalPerGramFat;
        break;
      default:
        c.density = c.amount / per1000;
        share = Proportion(c.density, s);
        // At 2000 kcal total fruits need 0.8 * 2 = 1.6 cups.
        c.amountForFull = s.best * per1000;
        break;
    }
    c.score = s.points * share;
    out.total += c.score;
  }
  return out;
}

std::vector<SHeiChange> HeiBestChanges(const SHeiScore& score, size_t count) {
  std::vector<SHeiChange> changes;
  for (size_t i = 0; i < score.components.size(); ++i) {
    const SHeiComponentScore& c = score.components[i];
    const SHeiStandard& s = kStandards[i];
    const double gain = c.points - c.score;
    // Less than a twentieth of a point is no advice worth giving.
    if (gain < 0.05) continue;
    const bool more = s.best > s.worst;
    // The subtraction is turned round for moderation, so the amount is positive either way. At
    // 2000 kcal, 6.1 oz of refined grains score 5 of 10; full points need 3.6, so the change is
    // 2.5 less for a gain of 5.
    changes.push_back(
        {c.component, gain, more ? c.amountForFull - c.amount : c.amount - c.amountForFull, more});
  }
  // Stable, so equal gains stay in component order.
  std::stable_sort(changes.begin(), changes.end(),
                   [](const SHeiChange& a, const SHeiChange& b) { return a.gain > b.gain; });
  if (changes.size() > count) changes.resize(count);
  return changes;
}
