// The one ranked search at the limits: a keystroke over the 691 built-in and 64,844
// personal foods (the day window), over the 7,083 survey foods (the USDA dialog) and over
// all of them at once (a recipe's ingredients), each within a frame (16 ms); and the
// folding of 64,844 personal names that a changed personal file costs once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "food/food_search_tables.h"
#include "food/ranked_search.h"

namespace {

std::vector<std::string> PersonalNames() {
  std::vector<std::string> names;
  for (int k = 0; k < 64844; ++k)
    names.push_back("Home-made granola bar no. " + std::to_string(k) + ", with oats and honey");
  return names;
}

const CSearchTable& Personal() {
  static const CSearchTable table = [] {
    CSearchTable t(ESearchSource::kOwn);
    for (const std::string& n : PersonalNames()) t.Add(n, EFoodKind::kPlain);
    return t;
  }();
  return table;
}

const CSearchTable& BuiltIn() { return BuiltInFoodSearch(); }
const CSearchTable& Survey() { return SurveyFoodSearch(); }

// Each iteration is every keystroke of the query, one search each: the time of one
// keystroke is the time shown divided by the keystrokes.
void TypeQuery(benchmark::State& state, const std::string& query,
               std::initializer_list<const CSearchTable*> tables, size_t limit) {
  size_t found = 0;
  for (auto _ : state) {
    for (size_t n = 1; n <= query.size(); ++n)
      found += SearchTables(CFoodQuery(query.substr(0, n)), tables, limit).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["keystrokes"] = static_cast<double>(query.size());
}

void BM_DayWindowKeystroke(benchmark::State& state) {
  BuiltIn();
  Personal();
  TypeQuery(state, "oats honey", {&BuiltIn(), &Personal()}, 0);
}
BENCHMARK(BM_DayWindowKeystroke)->Unit(benchmark::kMillisecond);

void BM_DayWindowOneLetter(benchmark::State& state) {
  BuiltIn();
  Personal();
  for (auto _ : state)
    benchmark::DoNotOptimize(SearchTables(CFoodQuery("o"), {&BuiltIn(), &Personal()}).size());
}
BENCHMARK(BM_DayWindowOneLetter)->Unit(benchmark::kMillisecond);

void BM_SurveyKeystroke(benchmark::State& state) {
  Survey();
  TypeQuery(state, "chicken noodle soup", {&Survey()}, 500);
}
BENCHMARK(BM_SurveyKeystroke)->Unit(benchmark::kMillisecond);

void BM_IngredientKeystroke(benchmark::State& state) {
  BuiltIn();
  Personal();
  Survey();
  TypeQuery(state, "white rice", {&BuiltIn(), &Survey(), &Personal()}, 500);
}
BENCHMARK(BM_IngredientKeystroke)->Unit(benchmark::kMillisecond);

void BM_FoldPersonalNames(benchmark::State& state) {
  const std::vector<std::string> names = PersonalNames();
  for (auto _ : state) {
    CSearchTable t(ESearchSource::kOwn);
    t.Reserve(names.size(), names.size() * 48);
    for (const std::string& n : names) t.Add(n, EFoodKind::kPlain);
    benchmark::DoNotOptimize(t.Count());
  }
}
BENCHMARK(BM_FoldPersonalNames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
