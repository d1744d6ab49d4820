// A full day (32,764 entries) of personal foods beside the same day of built-in foods, with
// the personal food file at its limit of 64,844 lines: what `show` and `totals` compute
// for every entry. Arg 0 is the built-in day, 1 the personal one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "bench/bench_fixtures.h"
#include "day/day.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_foods.h"

namespace {

CDay FullDay(bool personal) {
  CDay day;
  for (size_t i = 0; i < kMaxDayEntries; ++i) {
    const uint16_t food = personal ? static_cast<uint16_t>(kFirstPersonalFood + i * 7919 % 64844)
                                   : static_cast<uint16_t>(i * 7919 % kBuiltInFoodCount);
    day.Meal(static_cast<int>(i % kMealCount))
        .Append(CFood(food, static_cast<uint16_t>(28 + i % 50)));
  }
  return day;
}

void OpenLimitFile() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path p = bench::FreshFolder() / CPersonalFoods::kFileName;
    bench::WritePersonalLimitFile(p);
    return p;
  }();
  CPersonalFoods& db = RunningSession().PersonalFoods();
  if (db.Count() != CPersonalFoods::kMaxLines) db.Open(file);
}

// Every entry's name, servings text and amounts, as `show` prints them.
void BM_ShowDay(benchmark::State& state) {
  OpenLimitFile();
  const CDay day = FullDay(state.range(0) == 1);
  for (auto _ : state) {
    size_t bytes = 0;
    for (int m = 0; m < kMealCount; ++m) {
      for (const CFood& f : day.Meal(m).Entries()) {
        bytes += FoodName(RunningSession().PersonalFoods(), f.Food()).size();
        bytes +=
            OneDecimalToText(FoodServings(RunningSession().PersonalFoods(), f.Food(), f.Grams()))
                .size();
        bytes += static_cast<size_t>(
            ComputeFoodNutrients(RunningSession().PersonalFoods(), f.Food(), f.Grams())[kEnergy]);
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ShowDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TotalsDay(benchmark::State& state) {
  OpenLimitFile();
  const CDay day = FullDay(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(day.Totals(RunningSession().PersonalFoods()));
}
BENCHMARK(BM_TotalsDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  CSession session;
  return bench::RunBenchmarks(argc, argv);
}
