// Editing in the planner view at the format's limits: a day of 32,764 entries and a
// personal food file of 64,844 lines. Each timed step includes the event processing
// that follows it (list layout and painting of the shown view).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "bench/bench_ui_environment.h"
#include "day/ui/vek_doc.h"
#include "food/personal_foods.h"
#include "planner/meal_clipboard.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "tests/support/first_run_profile.h"

namespace {

constexpr int kEntries = 32764;
// Personal foods are numbered from 691, after the built-in ones, so the last is 691 + 64,843 =
// 65,534, which still fits the uint16_t of a food.
constexpr int kPersonalLines = 64844;

// The name is relative, so the current folder must already be the benchmark's own when this runs;
// main sees to that.
void WritePersonalFile() {
  std::ofstream out(CPersonalFoods::kFileName, std::ios::trunc);
  for (int k = 0; k < kPersonalLines; ++k) {
    out << "\"Personal food " << k << (k % 10 == 0 ? " with milk" : "") << "\"," << 20 + k % 300
        << "," << k % 700 << "," << k % 30 << "," << k % 90 << "," << k % 40 << "," << k % 200
        << "," << k % 2000 << "," << k % 12 << "," << k % 900 << "," << k % 400 << "\n";
  }
}

// Most entries in breakfast, the meal the view lists; every tenth a personal food.
CVekDoc* BigDay() {
  // The first 32,164 entries go to meal 0 and the last 600 to meals 1 to 5, 120 each. Entry 12,340
  // is personal food 13,031, entry 12,341 a built-in one. The caller takes the document over;
  // CBigView hands it to its view.
  auto* doc = new CVekDoc;
  for (int i = 0; i < kEntries; ++i) {
    const int meal = i < kEntries - 600 ? 0 : 1 + i % 5;
    const uint16_t food = i % 10 == 0 ? static_cast<uint16_t>(691 + i % kPersonalLines)
                                      : static_cast<uint16_t>(i % 691);
    doc->Meal(meal).Append(CFood(food, static_cast<uint16_t>(50 + i % 200)));
  }
  return doc;
}

// A shown planner view with its document, made anew for each benchmark run so that edits to the
// day don't carry over into the next. What belongs to the session, such as the view state and the
// meal clipboard, is shared by them all.
class CBigView {
 public:
  explicit CBigView(CVekDoc* doc = BigDay()) {
    m_view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
    // As a child of the view the document is deleted by the view's QObject base, after CVekView's
    // own destructor has run.
    doc->setParent(m_view.get());
    // A fixed size keeps the painted area the same for every benchmark.
    m_view->resize(1280, 760);
    m_view->OnInitialUpdate();
    m_view->show();
    Settle();
  }
  CVekView* operator->() const { return m_view.get(); }
  CVekView* get() const { return m_view.get(); }
  // The benchmarks never enter Qt's event loop, so queued layout and paint events are handled only
  // here. A timed step that left this out would stop before that work was done.
  static void Settle() { QCoreApplication::processEvents(); }
  CFoodListBox* MealList() const { return m_view->MealList(); }
  void SelectLast() {
    MealList()->SetCurSel(MealList()->Count() - 1);
    m_view->MealEditor()->SelectEntry();
  }

 private:
  std::unique_ptr<CVekView> m_view;
};

// Breakfast listed anew after another meal was shown.
void BM_ShowMealOf32kEntries(benchmark::State& state) {
  CBigView v;
  for (auto _ : state) {
    // Going to the other meal is not timed, but it has to happen on each pass: the timed part must
    // start from a list that doesn't show breakfast.
    state.PauseTiming();
    v->MealChooser()->setCurrentIndex(1);
    v->ShowMeal();
    CBigView::Settle();
    state.ResumeTiming();
    v->MealChooser()->setCurrentIndex(0);
    v->ShowMeal();
    CBigView::Settle();
  }
  state.counters["entries"] = v.MealList()->Count();
}
BENCHMARK(BM_ShowMealOf32kEntries)->Unit(benchmark::kMillisecond);

void BM_AddFood(benchmark::State& state) {
  CBigView v;
  for (auto _ : state) {
    v->MealEditor()->AddFood();
    CBigView::Settle();
    // The deletion that pairs with each add is left out of the timing; without it the day would
    // grow with the number of passes.
    state.PauseTiming();
    v->MealEditor()->DeleteEntry();
    CBigView::Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddFood)->Unit(benchmark::kMillisecond);

void BM_SelectEntry(benchmark::State& state) {
  CBigView v;
  int row = 0;
  for (auto _ : state) {
    v.MealList()->SetCurSel(row);
    v->MealEditor()->SelectEntry();
    CBigView::Settle();
    // The step is a prime, so the selection jumps far through the list instead of moving to a
    // neighbour. With 32,164 rows it goes 0, 7,919, 15,838, 23,757, 31,676, then 7,431, and meets
    // every row before one repeats.
    row = (row + 7919) % v.MealList()->Count();
  }
}
BENCHMARK(BM_SelectEntry)->Unit(benchmark::kMillisecond);

void BM_ApplyAmount(benchmark::State& state) {
  CBigView v;
  v.SelectLast();
  int i = 0;
  for (auto _ : state) {
    // The amount runs from 100g to 149g and starts over, so no pass applies the same amount as the
    // one before it.
    v->AmountField()->setText(QString::number(100 + (i++ % 50)) + "g");
    v->MealEditor()->ApplyAmount();
    CBigView::Settle();
  }
}
BENCHMARK(BM_ApplyAmount)->Unit(benchmark::kMillisecond);

void BM_DeleteEntry(benchmark::State& state) {
  CBigView v;
  for (auto _ : state) {
    // An untimed add goes with each timed deletion, so the list doesn't run down over many passes.
    // The entry to delete is picked in the middle of the list.
    state.PauseTiming();
    v->MealEditor()->AddFood();
    CBigView::Settle();
    v.MealList()->SetCurSel(v.MealList()->Count() / 2);
    v->MealEditor()->SelectEntry();
    state.ResumeTiming();
    v->MealEditor()->DeleteEntry();
    CBigView::Settle();
  }
}
BENCHMARK(BM_DeleteEntry)->Unit(benchmark::kMillisecond);

// 100 entries pasted into the middle of the 32,000-entry breakfast, which is listed anew.
void BM_Paste100(benchmark::State& state) {
  CBigView v;
  std::vector<CFood> clip;
  // 100 different built-in foods of 100 grams each: 0, 7, 14 and so on, the last one 693 % 691 =
  // 2.
  for (int i = 0; i < 100; ++i) clip.emplace_back(static_cast<uint16_t>(i * 7 % 691), 100);
  for (auto _ : state) {
    state.PauseTiming();
    RunningSession().MealClipboard().Copy(clip);
    v.MealList()->SetCurSel(v.MealList()->Count() / 2);
    state.ResumeTiming();
    v->MealEditor()->PasteMeal();
    CBigView::Settle();
    state.PauseTiming();
    // As many entries are deleted as the clip holds, so breakfast doesn't grow from pass to pass.
    // The row is worked out again each time because a deletion shortens the list.
    for (int i = 0; i < 100; ++i) {
      v.MealList()->SetCurSel(v.MealList()->Count() / 2 + 1);
      v->MealEditor()->DeleteEntry();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Paste100)->Unit(benchmark::kMillisecond);

// A whole meal of 32,164 personal foods pasted into an empty day, then undone.
void BM_PastePersonalMeal(benchmark::State& state) {
  CBigView v(new CVekDoc);
  std::vector<CFood> clip;
  // 7,919 shares no factor with 64,844, so no food comes twice and neighbours in the meal lie far
  // apart in the file: i = 9 gives 71,271 % 64,844 = 6,427, which is food 7,118.
  for (int i = 0; i < kEntries - 600; ++i)
    clip.emplace_back(static_cast<uint16_t>(691 + i * 7919 % kPersonalLines),
                      static_cast<uint16_t>(50 + i % 200));
  for (auto _ : state) {
    state.PauseTiming();
    RunningSession().MealClipboard().Copy(clip);
    state.ResumeTiming();
    v->MealEditor()->PasteMeal();
    CBigView::Settle();
    // The undo takes the pasted meal out again, so each pass pastes into an empty day.
    state.PauseTiming();
    v->MealEditor()->Undo();
    CBigView::Settle();
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(clip.size());
}
BENCHMARK(BM_PastePersonalMeal)->Unit(benchmark::kMillisecond);

void BM_FindLowest(benchmark::State& state) {
  CBigView v;
  for (auto _ : state) {
    v->MealEditor()->Find(kSodium);
    CBigView::Settle();
  }
}
BENCHMARK(BM_FindLowest)->Unit(benchmark::kMillisecond);

void BM_GlobalSearch(benchmark::State& state) {
  CBigView v;
  v->SearchMode();
  v->SearchField()->setText("milk");
  for (auto _ : state) {
    v->FoodChooser()->GlobalSearch();
    CBigView::Settle();
  }
  state.counters["found"] = v->FoodList()->Count();
}
BENCHMARK(BM_GlobalSearch)->Unit(benchmark::kMillisecond);

void BM_LocalSearchOfAllPersonal(benchmark::State& state) {
  CBigView v;
  v->SearchMode();
  v->SearchField()->setText("7");
  for (auto _ : state) {
    // The search narrows the list on show, so the full personal list is put back first, untimed;
    // otherwise a later pass would search only what the one before had kept.
    state.PauseTiming();
    v->FillFromPersonalDatabase();
    CBigView::Settle();
    state.ResumeTiming();
    v->FoodChooser()->LocalSearch();
    CBigView::Settle();
  }
  state.counters["kept"] = v->FoodList()->Count();
}
BENCHMARK(BM_LocalSearchOfAllPersonal)->Unit(benchmark::kMillisecond);

void BM_SortAllPersonal(benchmark::State& state) {
  CBigView v;
  // The direction is kept in the session, not in the view, so it is set here rather than taken
  // from whatever ran earlier.
  RunningSession().ViewState().sortAscending = true;
  for (auto _ : state) {
    // The list is filled anew before each sort, or every pass after the first would sort a list
    // already in order.
    state.PauseTiming();
    v->FillFromPersonalDatabase();
    CBigView::Settle();
    state.ResumeTiming();
    v->FoodChooser()->Sort(kSodium);
    CBigView::Settle();
  }
}
BENCHMARK(BM_SortAllPersonal)->Unit(benchmark::kMillisecond);

// The first sort after the file changed: its sort keys are computed once for the new
// snapshot.
void BM_SortAllPersonalAfterFileChange(benchmark::State& state) {
  CBigView v;
  RunningSession().ViewState().sortAscending = true;
  auto stamp = std::filesystem::last_write_time(CPersonalFoods::kFileName);
  for (auto _ : state) {
    state.PauseTiming();
    // The stamp counts on from its own last value, so each pass gives the file a new time whatever
    // the clock says. The lines themselves stay the same.
    stamp += std::chrono::seconds(1);
    std::filesystem::last_write_time(CPersonalFoods::kFileName, stamp);
    RunningSession().PersonalFoods().StartAction();
    // Filling the list here takes the reading of the changed file out of the timing and leaves the
    // sort its keys to compute.
    v->FillFromPersonalDatabase();
    CBigView::Settle();
    state.ResumeTiming();
    v->FoodChooser()->Sort(kSodium);
    CBigView::Settle();
  }
}
BENCHMARK(BM_SortAllPersonalAfterFileChange)->Unit(benchmark::kMillisecond);

// The file stays as it is between passes, so this is the listing alone, to set against
// BM_ListPersonalAfterFileChange.
void BM_ListPersonal(benchmark::State& state) {
  CBigView v;
  for (auto _ : state) {
    v->FillFromPersonalDatabase();
    CBigView::Settle();
  }
  state.counters["foods"] = v->FoodList()->Count();
}
BENCHMARK(BM_ListPersonal)->Unit(benchmark::kMillisecond);

// The first listing after the file changed: the file is read and parsed again.
void BM_ListPersonalAfterFileChange(benchmark::State& state) {
  CBigView v;
  auto stamp = std::filesystem::last_write_time(CPersonalFoods::kFileName);
  for (auto _ : state) {
    state.PauseTiming();
    stamp += std::chrono::seconds(1);
    std::filesystem::last_write_time(CPersonalFoods::kFileName, stamp);
    // The key or click that asks for the list starts a new action.
    RunningSession().PersonalFoods().StartAction();
    state.ResumeTiming();
    v->FillFromPersonalDatabase();
    CBigView::Settle();
  }
  state.counters["foods"] = v->FoodList()->Count();
}
BENCHMARK(BM_ListPersonalAfterFileChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  // This comes before the personal food file is written and opened, since both it and the
  // benchmarks that change its time use the bare file name.
  std::filesystem::current_path(env.Folder());
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  WritePersonalFile();
  RunningSession().PersonalFoods().Open();
  // Answers every popup menu with 0 at once, so no benchmark waits for a click. The handler is
  // scoped, so it needs a name to last until the benchmarks have run.
  const CScopedPopupMenuHandler menus(
      [](const std::vector<SPopupItem>&, QPoint, EPopupPlace) { return 0; });
  return bench::RunBenchmarks(argc, argv);
}
