// Type-to-find at 65,535 foods (691 built-in, 64,844 personal): one keystroke in the search
// field, from the key event to the food list holding the ranked foods, best one selected.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "bench/bench_fixtures.h"
#include "bench/bench_ui_environment.h"
#include "day/ui/vek_doc.h"
#include "food/personal_foods.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/vek_view.h"
#include "tests/support/first_run_profile.h"

namespace {

// Each iteration types the next letter of a query and, every few letters, starts over,
// so both the widening first letter and the narrowing later ones are measured. Painted:
// the food list is also placed whole and drawn as the next frame shows it, the serving and
// calories of its visible lines included.
void TypeQuery(benchmark::State& state, const char* query, bool painted) {
  auto* doc = new CVekDoc;
  auto view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
  doc->setParent(view.get());
  view->resize(1280, 760);
  view->OnInitialUpdate();
  view->show();
  QLineEdit* field = view->SearchField();
  CFoodListBox* list = view->FoodList();
  QImage frame(list->viewport()->size(), QImage::Format_RGB32);
  view->FoodChooser()->StartTypeToFind(QString());
  const std::string q = query;
  size_t at = 0;
  for (auto _ : state) {
    if (at == q.size()) {
      state.PauseTiming();
      field->clear();
      at = 0;
      state.ResumeTiming();
    }
    const QChar c = QLatin1Char(q[at++]);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
    if (painted) {
      // Until the batched layout has placed the last item, nothing shows.
      const QModelIndex last = list->model()->index(list->Count() - 1, 0);
      while (list->Count() > 0 && list->visualRect(last).isEmpty())
        QCoreApplication::processEvents();
      list->viewport()->render(&frame);
    }
    benchmark::DoNotOptimize(list->CurSel());
  }
  state.counters["foods"] = static_cast<double>(view->FoodChooser()->List().Count());
}

void BM_KeystrokeInSearchField(benchmark::State& state, const char* query) {
  TypeQuery(state, query, false);
}
void BM_KeystrokePainted(benchmark::State& state, const char* query) {
  TypeQuery(state, query, true);
}
BENCHMARK_CAPTURE(BM_KeystrokeInSearchField, oats, "oats")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeystrokeInSearchField, granola_bar, "gran bar 9")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeystrokeInSearchField, rice, "rice")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeystrokePainted, oats, "oats")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeystrokePainted, granola_bar, "gran bar 9")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  const std::filesystem::path foods = env.Folder() + "/" + CPersonalFoods::kFileName;
  bench::WritePersonalLimitFile(foods);
  RunningSession().PersonalFoods().Open(foods);
  return bench::RunBenchmarks(argc, argv);
}
