// File > Print Preview of a full day (32,764 entries, some 600 pages): from the command to its
// first page on screen, and a page turn once it is open. peak_rss_MiB is the process's peak
// so far: run one benchmark alone (--benchmark_filter) for the preview's own figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QImage>
#include <QWidget>

#include "app/ui/ui_session.h"
#include "base/ui/printout.h"
#include "bench/bench_ui_environment.h"
#include "day/day.h"
#include "report/ui/print_day.h"
#include "report/ui/printer_font.h"

namespace {

CDay FullDay() {
  CDay day;
  for (size_t i = 0; i < kMaxDayEntries; ++i) {
    day.Meal(static_cast<int>(i % kMealCount))
        .Append(CFood(static_cast<uint16_t>(i * 7919 % 691), static_cast<uint16_t>(28 + i % 50)));
  }
  return day;
}

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// What the preview shows, as the screen would get it.
void Draw(QWidget* preview) { benchmark::DoNotOptimize(preview->grab().toImage().constBits()); }

void BM_PreviewFirstPage(benchmark::State& state) {
  const CDay day = FullDay();
  CScopedPreviewHook hook(&Draw);
  for (auto _ : state) {
    CDayPrintout printout(RunningUiSession().DayPrintParts(), day, QStringLiteral("full.ov3"),
                          std::nullopt);
    PreviewPrintout(nullptr, printout);
  }
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

benchmark::State* g_turns = nullptr;

// Next Page, then the page drawn; from the end it starts again at the first page.
void TurnPages(QWidget* preview) {
  QAction* next = preview->findChild<QAction*>(QStringLiteral("nextPage"));
  QAction* first = preview->findChild<QAction*>(QStringLiteral("firstPage"));
  if (next == nullptr || first == nullptr) {
    g_turns->SkipWithError("no page actions");
    return;
  }
  Draw(preview);
  for (auto _ : *g_turns) {
    if (!next->isEnabled()) first->trigger();
    next->trigger();
    Draw(preview);
  }
}

void BM_PreviewPageTurn(benchmark::State& state) {
  const CDay day = FullDay();
  g_turns = &state;
  CScopedPreviewHook hook(&TurnPages);
  CDayPrintout printout(RunningUiSession().DayPrintParts(), day, QStringLiteral("full.ov3"),
                        std::nullopt);
  PreviewPrintout(nullptr, printout);
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
