// Type-to-find over the 7,083 survey foods: each keystroke of a query runs one search,
// which must answer within a frame (16 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "food/food_search_tables.h"
#include "food/ranked_search.h"
#include "food/usda_table.h"

extern const unsigned char kEmbeddedUsdaFoods[];
extern const unsigned long kEmbeddedUsdaFoods_size;

namespace {

void BM_UsdaSearchPerKeystroke(benchmark::State& state) {
  const CSearchTable& search = SurveyFoodSearch();
  const std::string query = "chicken noodle soup";
  size_t found = 0;
  for (auto _ : state) {
    // The dialog lists the matches in full, so no limit.
    for (size_t n = 1; n <= query.size(); ++n)
      found += SearchTable(CFoodQuery(query.substr(0, n)), search).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["keystrokes"] = static_cast<double>(query.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(query.size()));
}
BENCHMARK(BM_UsdaSearchPerKeystroke)->Unit(benchmark::kMillisecond);

void BM_UsdaSearchOneLetter(benchmark::State& state) {
  const CSearchTable& search = SurveyFoodSearch();
  for (auto _ : state) benchmark::DoNotOptimize(SearchTable(CFoodQuery("c"), search).size());
}
BENCHMARK(BM_UsdaSearchOneLetter)->Unit(benchmark::kMillisecond);

void BM_UsdaTableLoad(benchmark::State& state) {
  for (auto _ : state) {
    CUsdaTable t(std::string_view(reinterpret_cast<const char*>(kEmbeddedUsdaFoods),
                                  kEmbeddedUsdaFoods_size));
    benchmark::DoNotOptimize(t.Count());
  }
}
BENCHMARK(BM_UsdaTableLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
