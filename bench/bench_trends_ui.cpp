// The Trends window over a year of day files: reading 365 files of 30 entries, building the
// chart and the table, and drawing them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "day/day_file.h"
#include "diary/ui/trends_dialog.h"

namespace {

const std::filesystem::path& YearFolder() {
  static const std::filesystem::path dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvanel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    SDayDate date = *ParseIsoDate("2026-01-01");
    for (int i = 0; i < 365; ++i, date += std::chrono::days(1)) {
      CDay day;
      for (int e = 0; e < 30; ++e)
        day.Meal(e % kMealCount).Append(CFood(static_cast<uint16_t>((i * 31 + e * 7) % 691), 0));
      if (SaveDayFile(std::filesystem::path(pattern) / DiaryFileName(date), day) !=
          EDayFileError::kNone)
        std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  return dir;
}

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
  YearFolder();
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    CTrendsDlg dlg(YearFolder(), Targets(), QDate(2026, 12, 31));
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
