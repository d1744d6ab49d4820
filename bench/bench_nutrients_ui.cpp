// The Nutrients window over a day at the format's limit (32,764 entries of the built-in foods
// and of personal foods made from survey foods): opening it, and showing the day anew after a
// change; and reading the table of every nutrient the first time it is asked for.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <memory>
#include <string>

#include "bench/bench_fixtures.h"
#include "day/day.h"
#include "food/food_compute.h"
#include "food/food_profiles.h"
#include "food/nutrient_table.h"
#include "food/personal_table.h"
#include "food/usda_table.h"
#include "quality/dri_targets.h"
#include "quality/food_groups.h"
#include "quality/ui/nutrients_window.h"

extern const unsigned char kEmbeddedUsdaNutrients[];
extern const unsigned long kEmbeddedUsdaNutrients_size;

namespace {

// 200 personal foods, each made from a survey food, and a full day of them and the
// built-in foods.
struct SFullDay {
  SFullDay() : profiles(EmbeddedNutrientTable(), survey) {
    std::string lines;
    for (size_t k = 0; k < 200; ++k) {
      const SUsdaFood& f = survey.Food(k * 30);
      lines += "\"Survey food " + std::to_string(k) + "\",100,1,1,1,1,1,1,1,1,1,@" +
               std::to_string(f.code) + "\n";
    }
    profiles.SetPersonal(std::make_shared<const CPersonalTable>(lines, 200));
    for (size_t i = 0; i < kMaxDayEntries; ++i) {
      const uint16_t food = i % 3 == 0 ? static_cast<uint16_t>(kFirstPersonalFood + i % 200)
                                       : static_cast<uint16_t>(i % 691);
      entries.push_back(CFood(food, static_cast<uint16_t>(50 + i % 400)));
    }
  }
  std::unique_ptr<CNutrientsWindow> Window() {
    auto w = std::make_unique<CNutrientsWindow>(
        CNutrientsWindow::SParts{&profiles, &EmbeddedDriTable(), &EmbeddedFoodPattern(),
                                 [](uint16_t f) { return QString::number(f); }},
        SNutrientPerson{.female = true, .age = 45, .weightKg = 72, .energyTarget = 1900});
    w->SetScopes({{QStringLiteral("Day"), [this] { return entries; }}});
    return w;
  }
  const CUsdaTable& survey = CUsdaTable::Instance();
  CFoodProfiles profiles;
  std::vector<CFood> entries;
};

SFullDay& FullDay() {
  static SFullDay day;
  return day;
}

void BM_NutrientTableRead(benchmark::State& state) {
  const std::string_view text(reinterpret_cast<const char*>(kEmbeddedUsdaNutrients),
                              kEmbeddedUsdaNutrients_size);
  for (auto _ : state) {
    CNutrientTable table(text);
    benchmark::DoNotOptimize(table.Count());
  }
}
BENCHMARK(BM_NutrientTableRead)->Unit(benchmark::kMillisecond);

// Opening: the window made, the day totalled and scored, the window shown.
void BM_NutrientsWindowOpen(benchmark::State& state) {
  SFullDay& day = FullDay();
  for (auto _ : state) {
    auto w = day.Window();
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->Score());
  }
}
BENCHMARK(BM_NutrientsWindowOpen)->Unit(benchmark::kMillisecond);

// After a change: one entry's grams changed, the window shows the day again and paints.
void BM_NutrientsWindowAfterAChange(benchmark::State& state) {
  SFullDay& day = FullDay();
  auto w = day.Window();
  w->show();
  QApplication::processEvents();
  uint16_t grams = 100;
  for (auto _ : state) {
    day.entries[12345].SetGrams(++grams);
    w->Refresh();
    w->repaint();
    benchmark::DoNotOptimize(w->Score());
  }
}
BENCHMARK(BM_NutrientsWindowAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
