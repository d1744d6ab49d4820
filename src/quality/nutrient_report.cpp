/*
 * Tallies logged foods by index and builds from them one line per nutrient, with its amount, main
 * sources, target and upper limit. Entries are first added to the tally, which merges repeats of a
 * food; the report then scales each food's values per 100 grams into the totals. Reference intakes
 * are laid over the lines next, and the energy target and the guideline limits last, because they
 * replace what the intakes set.
 */
#include "quality/nutrient_report.h"

#include <algorithm>

#include "food/food_profiles.h"
#include "quality/dri_targets.h"
#include "quality/food_groups.h"

namespace {

// One slot for each value of a 16-bit food index, so the tally can index its arrays without a
// range check.
constexpr size_t kFoodIndexCount = 65536;

// A limit of the Guidelines as the most of the line's own unit: shares of energy as grams of
// the energy eaten.
void LimitFromGuidelines(SNutrientLine* line, const std::vector<SGuidelineLimitLine>& limits,
                         EGuidelineLimit which, double kcal) {
  // Relies on GuidelineLimitsOf returning its lines in enum order.
  const SGuidelineLimitLine& l = limits[static_cast<size_t>(which)];
  double most = l.most;
  if (which == EGuidelineLimit::kAddedSugars) most = l.most / 100.0 * kcal / kKcalPerGramSugar;
  if (which == EGuidelineLimit::kSaturatedFat) most = l.most / 100.0 * kcal / kKcalPerGramFat;
  line->upperLimit = most;
  line->upperLimitOf = line->id;
  line->upperAmount = line->amount;
  // Taken from the guideline's own test, since reaching a share of energy already counts as over
  // there. With no energy eaten the gram limit is 0, yet nothing is over.
  line->overUpper = l.over;
  line->guidelineLimit = true;
  line->upperLimitNote.clear();
}

}  // namespace

CFoodTally::CFoodTally() : m_grams(kFoodIndexCount), m_count(kFoodIndexCount) {}

void CFoodTally::Add(const CFoodProfiles& profiles, const CFood& entry) {
  const uint16_t f = entry.Food();
  // A zero count marks a food not met yet, so this must come before the count is raised. It keeps
  // each food once, in order of first entry.
  if (m_count[f] == 0) m_order.push_back(f);
  m_grams[f] += profiles.EntryGrams(f, entry.Grams());
  ++m_count[f];
  ++m_entries;
}

void CFoodTally::Add(const CFoodProfiles& profiles, const std::vector<CFood>& entries) {
  for (const CFood& e : entries) Add(profiles, e);
}

void CFoodTally::Clear() {
  // Resets just the slots in use instead of all 65536, so the order list must be emptied
  // afterwards.
  for (uint16_t f : m_order) {
    m_grams[f] = 0;
    m_count[f] = 0;
  }
  m_order.clear();
  m_entries = 0;
}

std::vector<CFoodTally::SFood> CFoodTally::Foods() const {
  std::vector<SFood> out;
  out.reserve(m_order.size());
  for (uint16_t f : m_order) out.push_back({f, m_grams[f], m_count[f]});
  return out;
}

std::optional<double> SNutrientLine::PercentOfTarget() const {
  if (!target || !(*target > 0)) return std::nullopt;
  return amount / *target * 100.0;
}

SNutrientReport BuildNutrientReport(const CFoodTally& tally, const CFoodProfiles& profiles,
                                    const CDriTable& dri, const SNutrientPerson& person) {
  SNutrientReport r;
  r.entries = tally.Entries();
  const std::vector<CFoodTally::SFood> foods = tally.Foods();
  // Pointers parallel to foods, so the profiles' values must stay in place until the lines are
  // built.
  std::vector<const CNutrientAmounts*> per100;
  per100.reserve(foods.size());
  for (const auto& f : foods) {
    per100.push_back(&profiles.Per100Grams(f.food));
    r.totals.AddScaled(*per100.back(), f.grams / 100.0, f.entries);
  }
  r.lines.resize(kNutrientIdCount);
  for (const CNutrientId id : AllNutrientIds()) {
    SNutrientLine& line = r.lines[id.Index()];
    line.id = id;
    line.amount = r.totals.Amount(id);
    line.knownFoods = r.totals.KnownFoods(id);
    line.unknownFoods = r.totals.UnknownFoods(id);
    // The top foods: a running list of the three largest.
    for (size_t i = 0; i < foods.size(); ++i) {
      if (!per100[i]->Known(id)) continue;
      const double amount = (*per100[i])[id] * foods[i].grams / 100.0;
      if (!(amount > 0)) continue;
      // Once the list is full, a food that merely equals the smallest amount does not displace it.
      if (line.top.size() == kTopFoodCount && amount <= line.top.back().amount) continue;
      const STopFood top{foods[i].food, amount, foods[i].entries};
      // Inserts after equal amounts, so ties keep the tally's order. With 30, 20, 10 in the list,
      // a new 20 goes third and the 10 drops out.
      line.top.insert(std::upper_bound(
                          line.top.begin(), line.top.end(), top,
                          [](const STopFood& a, const STopFood& b) { return a.amount > b.amount; }),
                      top);
      if (line.top.size() > kTopFoodCount) line.top.pop_back();
    }
  }
  for (const SDriTarget& t : dri.TargetsFor(person.female, person.age, person.weightKg)) {
    SNutrientLine& line = r.lines[t.id.Index()];
    line.target = t.amount;
    line.adequateIntake = t.adequateIntake;
    line.upperLimit = t.upperLimit;
    line.upperLimitOf = t.upperLimitOf;
    line.upperLimitNote = t.upperLimitNote;
    // A limit without a nutrient to hold against it is still shown on the line but never marks it
    // as over.
    if (t.upperLimit && t.upperLimitOf) {
      line.upperAmount = r.totals.Amount(*t.upperLimitOf);
      line.overUpper = line.upperAmount > *t.upperLimit;
    }
  }
  // Replaces any energy target from the table; without a personal one the line stays as it was.
  if (person.energyTarget) r.lines[CNutrientId::Of("energy").Index()].target = person.energyTarget;
  const std::vector<SGuidelineLimitLine> limits = GuidelineLimitsOf(r.totals, person.female);
  const double kcal = r.totals.Amount(CNutrientId::Of("energy"));
  // These three lines lose any upper limit set from the table above. The sodium guideline is not
  // applied here, so that line keeps the table's limit.
  LimitFromGuidelines(&r.lines[CNutrientId::Of("added_sugars_g").Index()], limits,
                      EGuidelineLimit::kAddedSugars, kcal);
  LimitFromGuidelines(&r.lines[CNutrientId::Of("fatty_acids_total_saturated").Index()], limits,
                      EGuidelineLimit::kSaturatedFat, kcal);
  LimitFromGuidelines(&r.lines[CNutrientId::Of("a_drinks").Index()], limits,
                      EGuidelineLimit::kAlcohol, kcal);
  return r;
}
