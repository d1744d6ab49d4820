// The Trends window over a year and over ten years of day files (30 entries each) with a
// weight logged for most days: reading the files and the log, building the chart and the
// table, and drawing them, from the window's opening until it shows every day.
// longest_wait_ms is the longest the window went without handling its events meanwhile.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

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

constexpr const char* kLastDay = "2026-12-31";

// count days up to the last day, and the weight log of the folder: a weight on six days of
// seven.
const std::filesystem::path& Days(int count) {
  static std::map<int, std::filesystem::path> made;
  std::filesystem::path& dir = made[count];
  if (!dir.empty()) return dir;
  dir = bench::FreshFolder();
  SDayDate date = *ParseIsoDate(kLastDay) - std::chrono::days(count - 1);
  std::ofstream weights(dir / "weight.csv", std::ios::binary);
  weights << "date,weight_kg,body_fat_percent,waist_cm,note\r\n";
  for (int i = 0; i < count; ++i, date += std::chrono::days(1)) {
    CDay day;
    for (int e = 0; e < 30; ++e)
      day.Meal(e % kMealCount).Append(CFood(static_cast<uint16_t>((i * 31 + e * 7) % 691), 0));
    if (SaveDayFile(dir / DiaryFileName(date), day) != EDayFileError::kNone) std::abort();
    if (i % 7 != 3) weights << IsoDateText(date) << "," << 80 + (i % 40) * 0.1 << ",,,\r\n";
  }
  return dir;
}

QDate ToQDate(SDayDate d) {
  const std::chrono::year_month_day ymd{d};
  return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day())));
}

void BM_TrendsWindow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path& dir = Days(count);
  const QDate last = ToQDate(*ParseIsoDate(kLastDay));
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  CPersonalFoods none;  // the diary's days hold built-in foods only
  qint64 longestWait = 0;
  for (auto _ : state) {
    // A timer that fires whenever the event loop turns: the gaps between are the waits.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
      longestWait = std::max(longestWait, clock.elapsed() - lastTurn);
      lastTurn = clock.elapsed();
    });
    turns.start(0);
    CTrendsDlg dlg(none, dir, Targets(), last);
    dlg.SetRange(CTrendsDlg::kFromTo, last.addDays(1 - count), last);
    dlg.resize(1000, 700);
    dlg.show();
    while (dlg.Reading()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    dlg.render(&image);
    benchmark::DoNotOptimize(image.bits());
    longestWait = std::max(longestWait, clock.elapsed() - lastTurn);
  }
  state.counters["longest_wait_ms"] = static_cast<double>(longestWait);
}
BENCHMARK(BM_TrendsWindow)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
