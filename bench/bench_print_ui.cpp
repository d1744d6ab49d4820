// Printing the analysis of a full day (32,764 entries, some 600 pages) to a PDF, the path
// the printer, the preview and Export PDF share: layout and painting of every page.
#include <benchmark/benchmark.h>

#include <QPageLayout>
#include <QPageSize>

#include "app/ui/ui_session.h"
#include "base/ui/printout.h"
#include "bench/bench_ui_environment.h"
#include "day/day.h"
#include "day/day_file.h"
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

void BM_PrintFullDayPdf(benchmark::State& state) {
  const CDay day = FullDay();
  const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
  qsizetype bytes = 0;
  for (auto _ : state) {
    CDayPrintout printout(RunningUiSession().DayPrintParts(), day, QStringLiteral("full.ov3"),
                          std::nullopt);
    bytes = PrintoutPdfBytes(printout, layout).size();
    if (bytes == 0) state.SkipWithError("no PDF");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintFullDayPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
