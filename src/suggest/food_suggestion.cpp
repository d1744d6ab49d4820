#include "suggest/food_suggestion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "suggest/filler_foods.h"
#include "suggest/milp.h"

namespace {

// Weights of the objective: closing the whole gap of one nutrient is worth far more than a
// food, a food more than a quarter serving.
constexpr double kGapWeight = 1000;
constexpr double kExcessWeight = 1000;
constexpr double kFoodCost = 1;
constexpr double kFavoriteFoodCost = 0.5;
constexpr double kQuarterCost = 0.001;

bool IsLimit(int n) {
  return std::find(kSuggestLimitNutrients.begin(), kSuggestLimitNutrients.end(), n) !=
         kSuggestLimitNutrients.end();
}

uint16_t GramsOf(const SSuggestFood& f, int quarters) {
  return static_cast<uint16_t>(std::lround(f.servingGrams * quarters / 4.0));
}

int MaxQuarters(const SSuggestRequest& r, const SSuggestFood& f) {
  if (f.servingGrams == 0 || f.filler) return 0;
  const int byGrams = static_cast<int>(std::floor(r.maxGramsPerFood * 4 / f.servingGrams));
  // Grams are 16-bit in a day file and the amount field takes at most 10000.
  const int byField = static_cast<int>(10000 * 4 / f.servingGrams);
  return std::max(0, std::min({r.maxQuartersPerFood, byGrams, byField}));
}

// The foods handed to the solver: for each short nutrient those giving most of it per serving
// for the room they use of the limits, and the favourites when they are preferred.
std::vector<size_t> Candidates(const SSuggestRequest& r, const std::vector<int>& shortN) {
  std::vector<char> chosen(r.foods.size(), 0);
  std::vector<size_t> order(r.foods.size());
  for (int n : shortN) {
    const double gap = r.low[n] - r.dayTotal[n];
    std::vector<double> score(r.foods.size(), 0);
    for (size_t i = 0; i < r.foods.size(); ++i) {
      const SSuggestFood& f = r.foods[i];
      const double serving = f.servingGrams;
      if (MaxQuarters(r, f) == 0 || f.perGram[n] <= 0) continue;
      double used = 0;
      for (int m : kSuggestLimitNutrients) {
        const double room = std::max(1.0, double(r.high[m]) - r.dayTotal[m]);
        used += f.perGram[m] * serving / room;
      }
      score[i] = std::min(1.0, f.perGram[n] * serving / gap) / (0.05 + used);
    }
    std::iota(order.begin(), order.end(), 0);
    // Many short nutrients share the solver's budget, so each brings fewer foods.
    const int perNutrient = std::max(
        4, std::min(r.candidatesPerNutrient, r.candidateBudget / static_cast<int>(shortN.size())));
    const size_t k = std::min<size_t>(order.size(), static_cast<size_t>(perNutrient));
    std::partial_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k), order.end(),
        [&](size_t a, size_t b) { return score[a] > score[b] || (score[a] == score[b] && a < b); });
    for (size_t j = 0; j < k; ++j)
      if (score[order[j]] > 0) chosen[order[j]] = 1;
  }
  if (r.preferFavorites)
    for (size_t i = 0; i < r.foods.size(); ++i)
      if (r.foods[i].favorite && MaxQuarters(r, r.foods[i]) > 0) chosen[i] = 1;
  std::vector<size_t> out;
  for (size_t i = 0; i < chosen.size(); ++i)
    if (chosen[i]) out.push_back(i);
  return out;
}

CNutrients AmountOf(const SSuggestRequest& r, const SSuggestFood& f, uint16_t grams) {
  if (r.amountOf) return r.amountOf(f, grams);
  CNutrients a;
  for (int n = 0; n < kNutrientCount; ++n)
    a[n] = static_cast<int32_t>(std::floor(f.perGram[n] * grams));
  return a;
}

// Every column within its bounds and every row within its range.
bool Satisfies(const SMilpProblem& p, const std::vector<double>& x) {
  constexpr double kTolerance = 1e-6;
  for (size_t j = 0; j < p.columns.size(); ++j)
    if (x[j] < p.columns[j].lower - kTolerance || x[j] > p.columns[j].upper + kTolerance)
      return false;
  for (const SMilpRow& row : p.rows) {
    double a = 0;
    for (const auto& [col, v] : row.terms) a += v * x[static_cast<size_t>(col)];
    if (a < row.lower - kTolerance || a > row.upper + kTolerance) return false;
  }
  return true;
}

// The gap and excess columns that a choice of quarters leaves, and the use of each food.
void Complete(const SMilpProblem& p, const std::vector<int>& qCol, const std::vector<int>& uCol,
              const std::array<int, kNutrientCount>& slackCol,
              const std::array<int, kNutrientCount>& slackRow, double sign,
              std::vector<double>* x) {
  for (size_t c = 0; c < qCol.size(); ++c)
    (*x)[static_cast<size_t>(uCol[c])] = (*x)[static_cast<size_t>(qCol[c])] > 0 ? 1 : 0;
  for (int n = 0; n < kNutrientCount; ++n) {
    if (slackCol[n] < 0) continue;
    const SMilpRow& row = p.rows[static_cast<size_t>(slackRow[n])];
    double a = 0;
    for (const auto& [col, v] : row.terms)
      if (col != slackCol[n]) a += v * (*x)[static_cast<size_t>(col)];
    // Gap rows read a + s >= gap, excess rows a - e <= room.
    (*x)[static_cast<size_t>(slackCol[n])] =
        sign > 0 ? std::max(0.0, row.lower - a) : std::max(0.0, a - row.upper);
  }
}

// A solution to fall back on, so that even a search the time limit stops at once has an
// answer: for each short nutrient in turn the foods richest in it, a quarter at a time,
// while every row still holds. Nothing at all (always a solution) when that fails.
std::vector<double> GreedyStart(const SSuggestRequest& r, const std::vector<size_t>& cand,
                                const SMilpProblem& p, const std::vector<int>& qCol,
                                const std::vector<int>& uCol,
                                const std::array<int, kNutrientCount>& gapCol,
                                const std::array<int, kNutrientCount>& gapRow,
                                const std::array<int, kNutrientCount>& excessCol,
                                const std::array<int, kNutrientCount>& excessRow) {
  std::vector<double> x(p.columns.size(), 0);
  auto complete = [&](std::vector<double>* v) {
    Complete(p, qCol, uCol, gapCol, gapRow, +1, v);
    Complete(p, qCol, uCol, excessCol, excessRow, -1, v);
  };
  complete(&x);
  const std::vector<double> none = x;
  for (int n = 1; n < kNutrientCount; ++n) {
    if (gapCol[n] < 0) continue;
    std::vector<size_t> order(cand.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return r.foods[cand[a]].perGram[n] * r.foods[cand[a]].servingGrams >
             r.foods[cand[b]].perGram[n] * r.foods[cand[b]].servingGrams;
    });
    for (size_t c : order) {
      if (r.foods[cand[c]].perGram[n] <= 0) break;
      const size_t q = static_cast<size_t>(qCol[c]);
      while (x[static_cast<size_t>(gapCol[n])] > 1e-9 && x[q] < p.columns[q].upper) {
        std::vector<double> next = x;
        next[q] += 1;
        complete(&next);
        if (!Satisfies(p, next)) break;
        x = std::move(next);
      }
    }
  }
  return Satisfies(p, x) ? x : none;
}

// Why each nutrient the suggestion leaves short stays short: no food that may be proposed
// holds it, the limits at their high stand in the way, or two servings are not enough.
std::vector<SUnmet> WhyUnmet(const SSuggestRequest& r, const SSuggestion& s) {
  std::vector<SUnmet> out;
  for (int n : s.unmet) {
    SUnmet u;
    u.nutrient = n;
    bool held = false;
    for (const SSuggestFood& f : r.foods) held |= MaxQuarters(r, f) > 0 && f.perGram[n] > 0;
    if (!held) {
      u.reason = EUnmetReason::kNoFood;
    } else {
      // A limit within 5 % of its high leaves no room for a food that holds the nutrient.
      for (int m : kSuggestLimitNutrients)
        if (r.high[m] > 0 && s.total[m] >= r.high[m] * 0.95) u.limits.push_back(m);
      u.reason = u.limits.empty() ? EUnmetReason::kServings : EUnmetReason::kLimits;
    }
    out.push_back(std::move(u));
  }
  return out;
}
}  // namespace

std::vector<int> ShortNutrients(const CNutrients& total, const CNutrients& low) {
  std::vector<int> s;
  for (int n = 1; n < kNutrientCount; ++n)
    if (total[n] < low[n]) s.push_back(n);
  return s;
}

SSuggestion SuggestFoods(const SSuggestRequest& r) {
  SSuggestion out;
  out.total = r.dayTotal;
  out.shortBefore = ShortNutrients(r.dayTotal, r.low);
  if (out.shortBefore.empty()) {
    out.solved = out.optimal = true;
    return out;
  }
  const std::vector<size_t> cand = Candidates(r, out.shortBefore);

  // Columns: per candidate its quarters q and whether it is used u; per short nutrient its
  // remaining gap; per other nutrient its excess over the high end of its range.
  SMilpProblem p;
  // A food more or a few quarters less hardly differ once every range is met.
  p.relativeGap = 0.02;
  p.nodeLimit = r.nodeLimit;
  auto addCol = [&](SMilpColumn c) {
    p.columns.push_back(c);
    return static_cast<int>(p.columns.size()) - 1;
  };
  std::vector<int> qCol, uCol;
  std::array<int, kNutrientCount> gapCol, gapRow, excessCol, excessRow;
  gapCol.fill(-1);
  gapRow.fill(-1);
  excessCol.fill(-1);
  excessRow.fill(-1);
  for (size_t i : cand) {
    const SSuggestFood& f = r.foods[i];
    const int maxQ = MaxQuarters(r, f);
    qCol.push_back(addCol({0, double(maxQ), true, kQuarterCost}));
    uCol.push_back(
        addCol({0, 1, true, r.preferFavorites && f.favorite ? kFavoriteFoodCost : kFoodCost}));
    // q <= maxQ * u and u <= q: a food is used exactly when it has an amount.
    p.rows.push_back({-kMilpInfinity, 0, {{qCol.back(), 1}, {uCol.back(), -double(maxQ)}}});
    p.rows.push_back({-kMilpInfinity, 0, {{uCol.back(), 1}, {qCol.back(), -1}}});
  }
  // One food of a group at most, so that a large gap is spread over foods of several groups.
  for (size_t a = 0; a < cand.size(); ++a) {
    const int g = r.foods[cand[a]].group;
    if (g < 0) continue;
    bool first = true;
    for (size_t b = 0; b < a; ++b) first &= r.foods[cand[b]].group != g;
    if (!first) continue;
    SMilpRow row{-kMilpInfinity, 1, {}};
    for (size_t b = a; b < cand.size(); ++b)
      if (r.foods[cand[b]].group == g) row.terms.push_back({uCol[b], 1});
    if (row.terms.size() > 1) p.rows.push_back(std::move(row));
  }
  for (int n = 1; n < kNutrientCount; ++n) {
    const bool isShort = r.dayTotal[n] < r.low[n];
    // Per used food a margin for the rounding of its grams and, below, for the day's
    // truncating arithmetic, so that the entries as added still keep the bound.
    auto term = [&](size_t c, int sign) {
      const SSuggestFood& f = r.foods[cand[c]];
      const double g = f.perGram[n];
      const double margin = g <= 0 ? 0 : sign < 0 ? 1 + 0.5 * g : 0.1 + 0.5 * g;
      return std::vector<std::pair<int, double>>{{qCol[c], g * f.servingGrams / 4.0},
                                                 {uCol[c], sign * margin}};
    };
    if (isShort) {
      const double gap = double(r.low[n]) - r.dayTotal[n];
      const int s = addCol({0, kMilpInfinity, false, kGapWeight / gap});
      gapCol[n] = s;
      gapRow[n] = static_cast<int>(p.rows.size());
      SMilpRow row{gap, kMilpInfinity, {{s, 1}}};
      for (size_t c = 0; c < cand.size(); ++c)
        for (auto t : term(c, -1)) row.terms.push_back(t);
      p.rows.push_back(std::move(row));
      // No food covers more of a gap than the gap: this ties u to the share of the gap a food
      // covers and gives the search a useful lower bound on the number of foods.
      for (size_t c = 0; c < cand.size(); ++c) {
        const SSuggestFood& f = r.foods[cand[c]];
        const double a = f.perGram[n] * f.servingGrams / 4.0;
        if (a * p.columns[static_cast<size_t>(qCol[c])].upper > gap)
          p.rows.push_back({-kMilpInfinity, 0, {{qCol[c], a}, {uCol[c], -gap * 1.5}}});
      }
    }
    const double room = std::max(0.0, double(r.high[n]) - r.dayTotal[n]);
    SMilpRow row{-kMilpInfinity, room, {}};
    if (!IsLimit(n)) {
      const int e = addCol({0, kMilpInfinity, false, kExcessWeight / std::max(1.0, room)});
      row.terms.push_back({e, -1});
      excessCol[n] = e;
      excessRow[n] = static_cast<int>(p.rows.size());
    }
    for (size_t c = 0; c < cand.size(); ++c)
      for (auto t : term(c, +1)) row.terms.push_back(t);
    p.rows.push_back(std::move(row));
  }
  if (cand.empty()) {
    out.unmet = out.shortBefore;
    out.why = WhyUnmet(r, out);
    out.solved = out.optimal = true;
    return out;
  }
  p.start = GreedyStart(r, cand, p, qCol, uCol, gapCol, gapRow, excessCol, excessRow);
  const SMilpResult res = SolveMilp(p, r.timeLimit, r.cancel);
  if (res.values.empty()) {
    out.unmet = out.shortBefore;
    out.why = WhyUnmet(r, out);
    return out;
  }
  out.solved = true;
  out.optimal = res.status == EMilpStatus::kOptimal;
  for (size_t c = 0; c < cand.size(); ++c) {
    const int q = static_cast<int>(std::lround(res.values[static_cast<size_t>(qCol[c])]));
    if (q <= 0) continue;
    const SSuggestFood& f = r.foods[cand[c]];
    SSuggestedFood s{cand[c], q, GramsOf(f, q)};
    out.total.Add(AmountOf(r, f, s.grams));
    out.foods.push_back(s);
  }
  out.unmet = ShortNutrients(out.total, r.low);
  out.why = WhyUnmet(r, out);
  return out;
}

bool IsFillerFood(uint32_t foodCode, uint16_t servingGrams) {
  if (foodCode != 0) return EmbeddedFillerFoods().Contains(foodCode);
  // A food of no known code is judged by its serving: what comes by the spoonful.
  return servingGrams > 0 && servingGrams <= kSpoonfulGrams;
}

std::vector<SExcess> Excesses(const SSuggestRequest& r) {
  std::vector<SExcess> out;
  for (int m : kSuggestLimitNutrients) {
    if (r.high[m] <= 0 || r.dayTotal[m] <= r.high[m]) continue;
    SExcess e;
    e.nutrient = m;
    e.total = r.dayTotal[m];
    e.limit = r.high[m];
    std::vector<size_t> order(r.entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return r.entries[a].amounts[m] > r.entries[b].amounts[m];
    });
    // The few entries that give half of it, at most three.
    int64_t given = 0;
    for (size_t i : order) {
      if (r.entries[i].amounts[m] <= 0 || e.mostFrom.size() == 3) break;
      e.mostFrom.push_back(i);
      given += r.entries[i].amounts[m];
      if (2 * given >= e.total) break;
    }
    if (!e.mostFrom.empty()) {
      const SSuggestEntry& top = r.entries[e.mostFrom.front()];
      const SSuggestFood* topFood = nullptr;
      for (const SSuggestFood& f : r.foods)
        if (f.key == top.key) topFood = &f;
      if (topFood != nullptr && top.group >= 0) {
        // Of the same group and used alike (a serving within three times as heavy or light),
        // the one with least of it in a serving, if that is under half of the entry's food.
        const double topServing = topFood->perGram[m] * topFood->servingGrams;
        double best = topServing / 2;
        for (size_t i = 0; i < r.foods.size(); ++i) {
          const SSuggestFood& f = r.foods[i];
          if (f.group != top.group || f.key == top.key || f.servingGrams == 0 || f.filler) continue;
          if (f.servingGrams * 3 < topFood->servingGrams ||
              f.servingGrams > 3 * topFood->servingGrams)
            continue;
          const double serving = f.perGram[m] * f.servingGrams;
          if (serving < best) {
            best = serving;
            e.swap = i;
          }
        }
      }
    }
    out.push_back(std::move(e));
  }
  return out;
}
