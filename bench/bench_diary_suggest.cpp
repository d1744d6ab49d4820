// Trends over a year of day files and food suggestions over the built-in table and over a
// personal food file at its limit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/session.h"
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
  for (auto _ : state) {
    std::vector<SDiaryFile> files;
    std::string error;
    ScanDiary(bench::YearOfDays(), &files, &error);
    const STrend t = ComputeTrend(RunningSession().PersonalFoods(), files, files.front().date,
                                  files.back().date);
    benchmark::DoNotOptimize(t.average);
  }
}
BENCHMARK(BM_TrendOfAYear)->Unit(benchmark::kMillisecond);

// An evening: breakfast and lunch eaten, fiber, potassium and calcium short.
SSuggestRequest EveningRequest() {
  SSuggestRequest r;
  CDay day;
  day.Meal(0).Append(CFood(1, 244));
  day.Meal(0).Append(CFood(330, 0));
  day.Meal(2).Append(CFood(300, 0));
  day.Meal(2).Append(CFood(86, 0));
  day.Meal(4).Append(CFood(567, 0));
  day.Meal(4).Append(CFood(100, 0));
  r.dayTotal = day.Totals(RunningSession().PersonalFoods());
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &r.low, &r.high);
  r.amountOf = SuggestedEntryAmounts(RunningSession().PersonalFoods());
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    r.foods.push_back(SuggestFoodOf(RunningSession().PersonalFoods(), f));
  return r;
}

void BM_SuggestBuiltIn(benchmark::State& state) {
  const SSuggestRequest r = EveningRequest();
  size_t shortCount = ShortNutrients(r.dayTotal, r.low).size();
  for (auto _ : state) benchmark::DoNotOptimize(SuggestFoods(r).total);
  state.counters["short"] = static_cast<double>(shortCount);
}
BENCHMARK(BM_SuggestBuiltIn)->Unit(benchmark::kMillisecond);

// A day with one glass of milk: nearly every nutrient short, the hardest case, which the
// search's limits end.
void BM_SuggestNearlyEmptyDay(benchmark::State& state) {
  SSuggestRequest r = EveningRequest();
  CDay day;
  day.Meal(0).Append(CFood(1, 244));
  r.dayTotal = day.Totals(RunningSession().PersonalFoods());
  for (auto _ : state) benchmark::DoNotOptimize(SuggestFoods(r).total);
  state.counters["short"] = static_cast<double>(ShortNutrients(r.dayTotal, r.low).size());
}
BENCHMARK(BM_SuggestNearlyEmptyDay)->Unit(benchmark::kMillisecond);

// The same day with 64,844 personal foods of varied values beside the built-in ones.
void BM_SuggestWithPersonalFoods(benchmark::State& state) {
  SSuggestRequest r = EveningRequest();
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
