// The personal food file at its limit of 64,844 lines: counting at start-up, listing,
// single lookups and a search over every built-in and personal name.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "bench/bench_fixtures.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "planner/food_list.h"

namespace {

// Times the personal food file at its largest size, from opening and counting to listing, lookups
// and a full name search. The file is written once, on first use, and its path is reused. All
// benchmarks but the start-up one work on the shared database instance, which is opened on the
// limit file before their loops, so they can run alone or in any order.
const std::filesystem::path& LimitFile() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path p = bench::FreshFolder() / CPersonalFoods::kFileName;
    bench::WritePersonalLimitFile(p);
    return p;
  }();
  return file;
}

CPersonalFoods& OpenLimit() {
  CPersonalFoods& db = RunningSession().PersonalFoods();
  if (db.Count() != CPersonalFoods::kMaxLines) db.Open(LimitFile());
  return db;
}

void BM_StartUpCount(benchmark::State& state) {
  // Called for its side effect: the file is written now, not within the first timed pass.
  LimitFile();
  for (auto _ : state) {
    // A local database instead of the shared instance, so that every pass starts with nothing
    // opened.
    CPersonalFoods db;
    db.Open(LimitFile());
    benchmark::DoNotOptimize(db.Count());
  }
}
BENCHMARK(BM_StartUpCount)->Unit(benchmark::kMillisecond);

// The personal list's items: index, ";" and name of every line.
void BM_ListAllNames(benchmark::State& state) {
  CPersonalFoods& db = OpenLimit();
  for (auto _ : state) {
    const auto names = db.Names();
    std::vector<std::string> items;
    items.reserve(names.size());
    for (size_t k = 0; k < names.size(); ++k)
      items.push_back(std::to_string(691 + k) + ";" + names[k]);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_ListAllNames)->Unit(benchmark::kMillisecond);

void BM_NameLookup(benchmark::State& state) {
  OpenLimit();
  for (auto _ : state) benchmark::DoNotOptimize(FoodName(RunningSession().PersonalFoods(), 65534));
}
BENCHMARK(BM_NameLookup)->Unit(benchmark::kMicrosecond);

void BM_ValueLookup(benchmark::State& state) {
  CPersonalFoods& db = OpenLimit();
  // Values takes a line index counted from 0, not a food number, so this is the same last line
  // that the name lookup asks for as 65534.
  for (auto _ : state) benchmark::DoNotOptimize(db.Values(CPersonalFoods::kMaxLines - 1));
}
BENCHMARK(BM_ValueLookup)->Unit(benchmark::kMicrosecond);

// A global search: the ranked search over every built-in and personal name (the personal
// names folded once, as the food list keeps them while the file stays as it is).
void BM_SearchAllNames(benchmark::State& state) {
  CPersonalFoods& db = OpenLimit();
  CFoodList list(db, RunningSession().ViewState());
  list.GlobalSearch("HONEY");
  for (auto _ : state) {
    list.GlobalSearch("HONEY");
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_SearchAllNames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  CSession session;
  return bench::RunBenchmarks(argc, argv);
}
