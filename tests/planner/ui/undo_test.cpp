/*
 * Runs edits through a framed day view and checks that undo and redo restore the day, the nutrient
 * totals, the modified mark and the selection. Most tests start from the fixture's prepared day,
 * act by clicks or command ids, and compare the view's state before and after. The personal food
 * file has to exist before the view is made, because the days refer to foods in it by position.
 * The last test starts from a day file on disk and ends by comparing file contents.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "app/session.h"
#include "day/day_file.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "planner/planner_fixtures.h"
#include "planner/ui/editing_fixture.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/picture_button.h"
#include "res/command_ids.h"
#include "support/food_indexes.h"

using orvanel::test::CPersonalFile;
using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;
using orvanel::test::PersonalFood;
using orvanel::test::PersonalLine;

namespace {

// What a step must give back exactly: the entries, the three totals and the mark.
struct SSnapshot {
  CDay day;
  // The meal totals in meal order, then the day total; BuiltTotals uses the same order, so the two
  // vectors compare directly.
  std::vector<CNutrients> totals;
  // Takes part in the comparison, so an undo that restores the entries but leaves the document
  // marked as changed still fails.
  bool modified;
  static SSnapshot Of(CVekView* v) {
    SSnapshot s{v->Document()->Day(), {}, v->Document()->IsModified()};
    const CNutrientAnalysis& a = v->Analysis();
    s.totals.assign(std::begin(a.m_mealTotal), std::end(a.m_mealTotal));
    s.totals.push_back(a.m_dayTotal);
    return s;
  }
  bool operator==(const SSnapshot&) const = default;
};

// The totals of a day built directly.
std::vector<CNutrients> BuiltTotals(const CDay& day) {
  // A fresh analysis fed only the entries, so it shares no running state with the view it is
  // compared to.
  CNutrientAnalysis a{RunningSession().PersonalFoods()};
  a.Build(day);
  std::vector<CNutrients> t(std::begin(a.m_mealTotal), std::end(a.m_mealTotal));
  t.push_back(a.m_dayTotal);
  return t;
}

class UndoTest : public EditingTest {
 protected:
  CVekView* MakeDay() {
    m_file = std::make_unique<CPersonalFile>(PersonalLine("Soup", {300, 90, 3, 12, 2, 5, 900}) +
                                             PersonalLine("Bar", {28, 120, 2, 18, 5, 0, 75}));
    auto* doc = new CVekDoc;
    // Appending straight to the document records no undo step, so a test starts with undo disabled
    // and the mark clear.
    doc->Meal(0).Append(CFood(kHumanMilk, 246));
    doc->Meal(0).Append(CFood(PersonalFood(0), 450));
    // Two servings of the bar: 56 g of a 28 g serving with 120 kcal gives 240 kcal.
    doc->Meal(2).Append(CFood(PersonalFood(1), 56));
    CVekView* v = MakeFramedView(doc);
    v->OnCommand(ID_OPTIONS_PERSONAL_DB);
    return v;
  }
  // Kept in the fixture so that the file object outlives MakeDay.
  std::unique_ptr<CPersonalFile> m_file;
};

TEST_F(UndoTest, EveryKindOfStepUndoesAndRedoesExactly) {
  struct Step {
    const char* name;
    std::function<void(CVekView*)> act;
  };
  const std::vector<Step> steps = {
      {"add", [](CVekView* v) { Click(v->EatButton()); }},
      {"amount",
       [](CVekView* v) {
         ClickItem(v->MealList(), 1);
         v->AmountField()->setText("77");
         Click(v->AmountOkButton());
       }},
      {"quick amount",
       [](CVekView* v) {
         ClickItem(v->MealList(), 0);
         // The amount chosen here must differ from the entry's 246 g, or the check that the day
         // changed fails.
         v->OnCommand(ID_QUICK_GRAMS_FIRST + 9);
       }},
      {"delete",
       [](CVekView* v) {
         ClickItem(v->MealList(), 0);
         Click(v->DeleteButton());
       }},
      {"clear", [](CVekView* v) { v->OnCommand(ID_EDIT_CLEAR_MEAL); }},
      {"cut", [](CVekView* v) { v->OnCommand(ID_EDIT_CUT_MEAL); }},
      {"paste",
       [](CVekView* v) {
         // The clipboard belongs to the session and outlasts one pass of the loop, so known foods
         // are put on it instead of relying on what the cut step left.
         RunningSession().MealClipboard().Copy({CFood(PersonalFood(1), 10), CFood(kHumanMilk, 5)});
         ClickItem(v->MealList(), 0);
         v->OnCommand(ID_EDIT_PASTE_MEAL);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // A new day for each step, so its row numbers hold: in meal 0, row 0 is the milk and row 1 the
    // soup.
    CVekView* v = MakeDay();
    v->MealChooser()->setCurrentIndex(0);
    v->ShowMeal();
    const SSnapshot before = SSnapshot::Of(v);
    step.act(v);
    const SSnapshot after = SSnapshot::Of(v);
    // Without a real change the undo comparison below would pass for a step that did nothing.
    ASSERT_FALSE(after.day == before.day);
    EXPECT_EQ(after.totals, BuiltTotals(after.day));
    EXPECT_TRUE(after.modified);

    EXPECT_TRUE(v->OnCommand(ID_EDIT_UNDO));
    EXPECT_EQ(SSnapshot::Of(v), before);
    // The snapshot does not cover the list widget, so its rows are counted separately.
    EXPECT_EQ(v->MealList()->Count(), static_cast<int>(v->Document()->Meal(0).Count()));
    EXPECT_TRUE(v->OnCommand(ID_EDIT_REDO));
    EXPECT_EQ(SSnapshot::Of(v), after);
    EXPECT_EQ(v->CurrentMeal(), 0);
    v->OnCommand(ID_EDIT_UNDO);
    messages.clear();
  }
}

TEST_F(UndoTest, UndoShowsTheMealAndEntryOfTheStep) {
  CVekView* v = MakeDay();
  v->MealChooser()->setCurrentIndex(2);
  v->ShowMeal();
  ClickItem(v->MealList(), 0);
  v->AmountField()->setText("100");
  Click(v->AmountOkButton());
  // Moves away from the changed meal, so the undo has to bring meal 2 back by itself.
  v->MealChooser()->setCurrentIndex(4);
  v->ShowMeal();
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_EQ(v->CurrentMeal(), 2);
  EXPECT_EQ(v->MealChooser()->currentIndex(), 2);
  EXPECT_EQ(v->MealList()->CurSel(), 0);
  EXPECT_EQ(v->AmountField()->text(), "56g");
  EXPECT_EQ(v->Analysis().m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 56));
  EXPECT_EQ(Frame()->notices.back().second,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 56)[kEnergy]);
  // An undone delete selects the entry again; an undone add leaves nothing selected.
  ClickItem(v->MealList(), 0);
  Click(v->DeleteButton());
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_EQ(v->MealList()->CurSel(), 0);
  Click(v->EatButton());
  v->OnCommand(ID_EDIT_UNDO);
  // The added entry no longer exists after the undo, so there is no row to select and no amount to
  // show.
  EXPECT_EQ(v->MealList()->CurSel(), -1);
  EXPECT_TRUE(v->AmountField()->text().isEmpty());
}

TEST_F(UndoTest, EmptyHistoryDoesNothingAndTheCommandsFollowIt) {
  CVekView* v = MakeDay();
  const SSnapshot before = SSnapshot::Of(v);
  SCommandState undo, redo;
  v->OnUpdateCommand(ID_EDIT_UNDO, &undo);
  v->OnUpdateCommand(ID_EDIT_REDO, &redo);
  EXPECT_FALSE(undo.enabled);
  EXPECT_FALSE(redo.enabled);
  // Sent although both are disabled: the handlers themselves must cope with an empty history.
  v->OnCommand(ID_EDIT_UNDO);
  v->OnCommand(ID_EDIT_REDO);
  EXPECT_EQ(SSnapshot::Of(v), before);
  // Copying, finding, sorting and searching are no steps.
  v->OnCommand(ID_EDIT_COPY_MEAL);
  answers = {ID_FIND_NUTRIENT_FIRST};
  v->OnCommand(ID_FIND_LOWEST);
  v->OnCommand(ID_SORT_FIRST);
  v->SearchField()->setText("soup");
  Click(v->LocalSearchButton());
  v->OnUpdateCommand(ID_EDIT_UNDO, &undo);
  EXPECT_FALSE(undo.enabled);
  // A real edit enables undo, which shows that the state checked above does change when a step is
  // recorded.
  Click(v->EatButton());
  v->OnUpdateCommand(ID_EDIT_UNDO, &undo);
  EXPECT_TRUE(undo.enabled);
}

TEST_F(UndoTest, ModifiedMarkFollowsTheSavedState) {
  CVekView* v = MakeDay();
  const auto path = orvanel::test::TestDir() / "day.ov3";
  Click(v->EatButton());
  EXPECT_TRUE(v->Document()->IsModified());
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_FALSE(v->Document()->IsModified());  // back at the opened state
  v->OnCommand(ID_EDIT_REDO);
  EXPECT_TRUE(v->Document()->IsModified());
  // Saving moves the unmodified point from before the add to after it. From here the same undo
  // that cleared the mark sets it, and redo clears it.
  ASSERT_TRUE(v->Document()->OnSaveDocument(QString::fromStdString(path.string())).Saved());
  EXPECT_FALSE(v->Document()->IsModified());
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_TRUE(v->Document()->IsModified());
  v->OnCommand(ID_EDIT_REDO);
  EXPECT_FALSE(v->Document()->IsModified());
}

TEST_F(UndoTest, MixedStepsUndoneGiveTheOpenedFileBack) {
  // The bar is the only line here, so it is personal food 0, not 1 as in MakeDay.
  m_file = std::make_unique<CPersonalFile>(PersonalLine("Bar", {28, 120, 2, 18, 5, 0, 75}));
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(0).Append(CFood(PersonalFood(0), 56));
  day.Meal(4).Append(CFood(kBeefStroganoff, 300));
  const auto opened = orvanel::test::TestDir() / "opened.ov3";
  ASSERT_EQ(SaveDayFile(opened, day), EDayFileError::kNone);
  auto* doc = new CVekDoc;
  ASSERT_EQ(doc->OnOpenDocument(QString::fromStdString(opened.string())), EDayFileError::kNone);
  CVekView* v = MakeFramedView(doc);

  Click(v->EatButton());
  ClickItem(v->MealList(), 0);
  v->OnCommand(ID_QUICK_OUNCES_FIRST + 2);
  ClickItem(v->MealList(), 1);
  Click(v->DeleteButton());
  // Takes the two entries left in meal 0 after one was added to the opened two and the bar
  // deleted.
  v->OnCommand(ID_EDIT_CUT_MEAL);
  v->MealChooser()->setCurrentIndex(4);
  v->ShowMeal();
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  v->OnCommand(ID_EDIT_CLEAR_MEAL);
  int undone = 0;
  SCommandState undo;
  // The comma runs the update first, so the loop tests a fresh state on each pass.
  while (v->OnUpdateCommand(ID_EDIT_UNDO, &undo), undo.enabled) {
    v->OnCommand(ID_EDIT_UNDO);
    ++undone;
  }
  // Add, amount, delete, cut, paste and clear; changing the meal between them is no step.
  EXPECT_EQ(undone, 6);
  EXPECT_FALSE(v->Document()->IsModified());
  const auto saved = orvanel::test::TestDir() / "saved.ov3";
  ASSERT_TRUE(v->Document()->OnSaveDocument(QString::fromStdString(saved.string())).Saved());
  EXPECT_EQ(orvanel::test::ReadFile(saved), orvanel::test::ReadFile(opened));
  // The local day was never handed to the view, so its totals are an independent reference.
  EXPECT_EQ(v->Analysis().m_dayTotal, day.Totals(RunningSession().PersonalFoods()));
}

}  // namespace
