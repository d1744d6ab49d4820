// The Trends window over a year of day files: reading 365 files of 30 entries, building the
// chart and the table, and drawing them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "bench/bench_fixtures.h"
#include "day/day_file.h"
#include "diary/ui/trends_dialog.h"
#include "food/personal_foods.h"

namespace {

STrendTargets Targets() {
  STrendTargets t;
  for (int n = 1; n < kNutrientCount; ++n) {
    t.recommended[n] = 1000;
    t.low[n] = 800;
    t.high[n] = 1200;
  }
  return t;
}

void BM_TrendsWindowOfAYear(benchmark::State& state) {
  bench::YearOfDays();
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  CPersonalFoods none;  // the diary's days hold built-in foods only
  for (auto _ : state) {
    CTrendsDlg dlg(none, bench::YearOfDays(), Targets(), QDate(2026, 12, 31));
    dlg.SetRange(CTrendsDlg::kFromTo, QDate(2026, 1, 1), QDate(2026, 12, 31));
    dlg.resize(1000, 700);
    dlg.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_TrendsWindowOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
