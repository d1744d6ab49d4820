// The planner view at the format's limit: a day of 32,764 entries.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "bench/bench_ui_environment.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/vek_view.h"
#include "tests/support/first_run_profile.h"

namespace {

constexpr int kEntries = 32764;

// Entries of many foods, most of them in the first meal, which the view lists first.
CVekDoc* BigDay() {
  auto* doc = new CVekDoc;
  for (int i = 0; i < kEntries; ++i) {
    const int meal = i < kEntries - 600 ? 0 : 1 + i % 5;
    doc->Meal(meal).Append(
        CFood(static_cast<uint16_t>(i % 691), static_cast<uint16_t>(50 + i % 200)));
  }
  return doc;
}

std::unique_ptr<CVekView> MakeView() {
  CVekDoc* doc = BigDay();
  auto view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
  doc->setParent(view.get());
  view->resize(1280, 760);
  view->OnInitialUpdate();
  return view;
}

void BM_InitialUpdate(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CVekDoc* doc = BigDay();
    auto view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
    doc->setParent(view.get());
    view->resize(1280, 760);
    state.ResumeTiming();
    view->OnInitialUpdate();
    benchmark::DoNotOptimize(view->Analysis().m_dayTotal);
    state.PauseTiming();
    view.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitialUpdate)->Unit(benchmark::kMillisecond);

// The whole view drawn anew: background, child controls and the full panel.
void BM_FullRepaint(benchmark::State& state) {
  auto view = MakeView();
  view->show();
  QImage img(view->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view->Invalidate();
    view->render(&img);
    benchmark::DoNotOptimize(img.bits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// What an edit repaints: the meal-total and day-total columns and the bars.
void BM_ColumnUpdate(benchmark::State& state) {
  auto view = MakeView();
  for (auto _ : state) {
    view->PaintColumn(1, view->Analysis().m_mealTotal[0]);
    view->PaintColumn(2, view->Analysis().m_dayTotal);
    view->PaintRecommendedBars();
  }
}
BENCHMARK(BM_ColumnUpdate)->Unit(benchmark::kMicrosecond);

// A resize as a window manager sends it, the view laid out anew and painted at its new size:
// within one frame (16 ms).
void BM_Resize(benchmark::State& state) {
  auto view = MakeView();
  view->show();
  const QSize sizes[] = {{1000, 650}, {1600, 1000}, {1280, 760}};
  QImage images[] = {QImage(sizes[0], QImage::Format_RGB32), QImage(sizes[1], QImage::Format_RGB32),
                     QImage(sizes[2], QImage::Format_RGB32)};
  size_t i = 0;
  for (auto _ : state) {
    view->resize(sizes[i]);
    view->render(&images[i]);
    benchmark::DoNotOptimize(images[i].bits());
    i = (i + 1) % std::size(sizes);
  }
  if (view->Layout()->r.right != view->width()) state.SkipWithError("the layout did not follow");
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  return bench::RunBenchmarks(argc, argv);
}
