// Trends over a year of day files and food suggestions over the built-in table and over a
// personal food file at its limit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_fixtures.h"
#include "calc/intake_preference.h"
#include "calc/recommended_intake.h"
#include "day/day_file.h"
#include "diary/diary.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "suggest/food_suggestion.h"
#include "suggest/suggest_foods.h"

namespace {

void BM_TrendOfAYear(benchmark::State& state) {
  bench::YearOfDays();
  CPersonalFoods none;  // the diary's days hold built-in foods only
  for (auto _ : state) {
    std::vector<SDiaryFile> files;
    std::string error;
    ScanDiary(bench::YearOfDays(), &files, &error);
    const STrend t = ComputeTrend(none, files, files.front().date, files.back().date);
    benchmark::DoNotOptimize(t.average);
  }
}
BENCHMARK(BM_TrendOfAYear)->Unit(benchmark::kMillisecond);

// An evening: breakfast and lunch eaten, fiber, potassium and calcium short; the amounts
// come from personal, which must outlive the request.
SSuggestRequest EveningRequest(CPersonalFoods& personal) {
  SSuggestRequest r;
  CDay day;
  day.Meal(0).Append(CFood(1, 244));
  day.Meal(0).Append(CFood(330, 0));
  day.Meal(2).Append(CFood(300, 0));
  day.Meal(2).Append(CFood(86, 0));
  day.Meal(4).Append(CFood(567, 0));
  day.Meal(4).Append(CFood(100, 0));
  r.dayTotal = day.Totals(personal);
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &r.low, &r.high);
  r.amountOf = SuggestedEntryAmounts(personal);
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) r.foods.push_back(SuggestFoodOf(personal, f));
  return r;
}

void BM_SuggestBuiltIn(benchmark::State& state) {
  CPersonalFoods none;
  const SSuggestRequest r = EveningRequest(none);
  size_t shortCount = ShortNutrients(r.dayTotal, r.low).size();
  for (auto _ : state) benchmark::DoNotOptimize(SuggestFoods(r).total);
  state.counters["short"] = static_cast<double>(shortCount);
}
BENCHMARK(BM_SuggestBuiltIn)->Unit(benchmark::kMillisecond);

// A day with one glass of milk: nearly every nutrient short, the hardest case, which the
// search's limits end.
void BM_SuggestNearlyEmptyDay(benchmark::State& state) {
  CPersonalFoods none;
  SSuggestRequest r = EveningRequest(none);
  CDay day;
  day.Meal(0).Append(CFood(1, 244));
  r.dayTotal = day.Totals(none);
  for (auto _ : state) benchmark::DoNotOptimize(SuggestFoods(r).total);
  state.counters["short"] = static_cast<double>(ShortNutrients(r.dayTotal, r.low).size());
}
BENCHMARK(BM_SuggestNearlyEmptyDay)->Unit(benchmark::kMillisecond);

// The same day with 64,844 personal foods of varied values beside the built-in ones.
void BM_SuggestWithPersonalFoods(benchmark::State& state) {
  CPersonalFoods none;
  SSuggestRequest r = EveningRequest(none);
  for (int k = 0; k < CPersonalFoods::kMaxLines; ++k) {
    SSuggestFood f;
    f.key = static_cast<uint32_t>(kBuiltInFoodCount + k);
    f.servingGrams = static_cast<uint16_t>(20 + k % 300);
    const double v = 1 + k % 97;
    f.perGram = {1, v / 30, v / 700, v / 200, v / 900, v / 500, v / 60, v / 1500, v / 40, v / 80};
    r.foods.push_back(f);
  }
  r.amountOf = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(SuggestFoods(r).total);
}
BENCHMARK(BM_SuggestWithPersonalFoods)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
