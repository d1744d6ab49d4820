// The planner view's command table: what it does itself, and what goes on to its
// meal editor and food chooser.
#include <QApplication>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/command_target.h"
#include "base/ui/string_text.h"
#include "calc/intake_targets.h"
#include "calc/person.h"
#include "calc/reference_values.h"
#include "calc/ui/calculators.h"
#include "calc/ui/caloric_need_dialog.h"
#include "day/ui/vek_doc.h"
#include "food/ui/personal_food_editor.h"
#include "food/ui/usda_food_dialog.h"
#include "graph/ui/graph_dialogs.h"
#include "planner/amount_input.h"
#include "planner/day_history.h"
#include "planner/find_food.h"
#include "planner/meal_clipboard.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "report/ui/print_day.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

// The choice goes into the profile first, because the steps below and the check marks of the two
// menu items work from the stored value. Both menu items end here, so choosing the same set again
// runs the whole path once more.
void CVekView::ChooseReferenceValues(EReferenceValues r) {
  CProfile& profile = Profile();
  WriteReferenceValues(profile, r);
  // The current values need sex and height, which without a person only their caloric need
  // dialog asks.
  if (r == EReferenceValues::kCurrent && !ProfileHasPerson(profile) &&
      ReadProfileInt(kCaloricNeedHeight, 0, profile) == 0) {
    // A height of 0 is what the read gives when nothing is stored, so the dialog opens only if
    // there is neither a person nor a height. Its outcome is not looked at: the targets are set
    // below even when the user cancels.
    RunCalculatorDialog(ID_TOOLS_CALORIC_NEED, m_parts.calculators, this);
  }
  // Every open day is set against the chosen values at once.
  m_parts.calculators.intakeTargets.SetRecommended(GetRecommendedIntake(profile, this));
  // Comes last, since the dialog above may have changed the person, and the day windows are to
  // show the targets just set.
  PersonMayHaveChanged(m_parts.calculators, this);
}

namespace {

// The item of undo or redo names the step it takes, and is greyed while there is none.
void StepState(const CDayHistory& history, bool undo, SCommandState& s) {
  // The names are found by adding Kind() to IDS_STEP_NAME_BASE, so the step name strings must keep
  // the order of the kinds without gaps: kind 2 takes the string at base + 2.
  const CDayChange* step = undo ? history.NextUndo() : history.NextRedo();
  s.enabled = step != nullptr;
  // Greyed, the item says only what it does.
  const QString name =
      step != nullptr ? Text(IDS_STEP_NAME_BASE + static_cast<int>(step->Kind())) : QString();
  // With no step the name is empty, and trimmed() takes off the blank left in its place: a text
  // like "Undo %1" becomes "Undo " and then "Undo".
  s.text = Text(undo ? IDS_UNDO_STEP : IDS_REDO_STEP).arg(name).trimmed();
}

// Sets checkable even when the mark is off, so the item counts as one that can be checked. It
// leaves enabled as it was.
void Checked(bool checked, SCommandState& s) {
  s.checkable = true;
  s.checked = checked;
}

}  // namespace

// Each row has an id or a test on ids, an action and, where the item changes with the view, a
// state function. The lambdas capture nothing and get the view as an argument, so one static table
// serves every view.
CCommandTable<CVekView> CVekView::CommandTable() {
  using S = SCommandState;
  // Shared by the print, preview and PDF rows; the id alone tells them apart.
  constexpr auto print = [](CVekView& v, int id) {
    // The "% RDA" row as the analysis panel shows it.
    CNutrients rda;
    const SCalculatorParts& run = v.m_parts.calculators;
    // Starts at 1, so rda[0] keeps the value CNutrients gives it when made.
    for (int i = 1; i < kNutrientCount; ++i)
      rda[i] = PercentOfRecommended(v.m_analysis, run.intakeTargets, i).pct;
    // Every id but the first two ends as PDF, so a further row that uses this action needs its own
    // case here.
    const EPrintWay way = id == ID_FILE_PRINT           ? EPrintWay::kPrint
                          : id == ID_FILE_PRINT_PREVIEW ? EPrintWay::kPreview
                                                        : EPrintWay::kPdf;
    PrintDay(&v, {run.printerFont, run.personalFoods, run.fatWarningLevel.Percent()}, *v.m_doc, way,
             rda);
  };
  // Looks at the total weight of the day, not at the number of foods: a day whose foods add up to
  // weight 0 greys the Find items.
  constexpr auto anyFood = [](CVekView& v, int, S& s) {
    s.enabled = v.m_analysis.m_dayTotal[kWeight] != 0;
  };
  // Asks for the current meal at each update, so the items follow the meal chooser.
  constexpr auto mealFoods = [](CVekView& v, int, S& s) {
    s.enabled = !v.m_doc->Meal(v.CurrentMeal()).Empty();
  };
  // The three ids must be consecutive in the order grams, ounces, servings, as their distance from
  // ID_QINPUT_GRAMS is compared with the mode: ounces gives 1, the mode its row sets.
  constexpr auto rightMode = [](CVekView& v, int id, S& s) {
    Checked(v.m_parts.viewState.rightQuickInputMode == id - ID_QINPUT_GRAMS, s);
  };
  constexpr auto reference = [](CVekView& v, int id, S& s) {
    // Compares two yes or no answers. With classic values stored, the classic item gives false ==
    // false and is checked, and the current item gives false == true and is not. Just one of the
    // two is ever marked.
    Checked((ReadReferenceValues(v.Profile()) == EReferenceValues::kCurrent) ==
                (id == ID_OPTIONS_REFERENCE_CURRENT),
            s);
  };
  // The sort ids form one range and the chooser's columns count from 1, so ID_SORT_FIRST calls
  // Sort(1). Rows with a test instead of an id cover a whole group of commands, so a new id must
  // not fall into such a group by accident.
  static constexpr SCommandRow<CVekView> kRows[] = {
      // The food list side.
      {ID_OPTIONS_SEARCH_MODE, [](CVekView& v, int) { v.SearchMode(); }},
      {ID_OPTIONS_GROUPS_MODE, [](CVekView& v, int) { v.FoodGroupsMode(); }},
      {ID_OPTIONS_PERSONAL_DB, [](CVekView& v, int) { v.FillFromPersonalDatabase(); }},
      {ID_OPTIONS_REVERSE_GROUPS,
       [](CVekView& v, int) { v.m_foodChooser->SetGroupOrder(!v.ReverseGroupOrder()); }},
      {ID_OPTIONS_SORT_ASCENDING, [](CVekView& v, int) { v.m_foodChooser->SortMenu(true); }},
      {ID_OPTIONS_SORT_DESCENDING, [](CVekView& v, int) { v.m_foodChooser->SortMenu(false); }},
      {[](int id) { return id >= ID_SORT_FIRST && id <= ID_SORT_LAST; },
       [](CVekView& v, int id) { v.m_foodChooser->Sort(id - ID_SORT_FIRST + 1); }},
      {ID_OPTIONS_USDA_FOOD,
       [](CVekView& v, int) {
         // Modal: exec() returns when the dialog closes. Its result is not used here, and the
         // dialog is given the shared personalFoodEvents rather than this view's lists.
         CUsdaFoodDialog dialog(v.m_parts.personalFoodEvents, &v);
         dialog.exec();
       }},
      {ID_OPTIONS_EDIT_PERSONAL,
       [](CVekView& v, int) {
         CPersonalFoodEditor dialog(v.m_parts.personalFoodEvents, &v);
         dialog.exec();
       }},
      // The editing side.
      {ID_EDIT_UNDO, [](CVekView& v, int) { v.m_mealEditor->Undo(); },
       [](CVekView& v, int, S& s) { StepState(v.m_mealEditor->History(), true, s); }},
      {ID_EDIT_REDO, [](CVekView& v, int) { v.m_mealEditor->Redo(); },
       [](CVekView& v, int, S& s) { StepState(v.m_mealEditor->History(), false, s); }},
      {ID_EDIT_CUT_MEAL, [](CVekView& v, int) { v.m_mealEditor->CutMeal(); }, mealFoods},
      {ID_EDIT_COPY_MEAL, [](CVekView& v, int) { v.m_mealEditor->CopyMeal(); }, mealFoods},
      {ID_EDIT_CLEAR_MEAL, [](CVekView& v, int) { v.m_mealEditor->ClearMeal(); }, mealFoods},
      {ID_EDIT_PASTE_MEAL, [](CVekView& v, int) { v.m_mealEditor->PasteMeal(); },
       [](CVekView& v, int, S& s) { s.enabled = !v.m_parts.mealClipboard.Empty(); }},
      {ID_FIND_LOWEST, [](CVekView& v, int) { v.m_mealEditor->FindMenu(kFindLowest); }, anyFood},
      {ID_FIND_HIGHEST, [](CVekView& v, int) { v.m_mealEditor->FindMenu(kFindHighest); }, anyFood},
      {ID_QINPUT_LEFT_BUTTON, [](CVekView& v, int) { v.m_mealEditor->ToggleLeftQuickInput(); },
       [](CVekView& v, int, S& s) { Checked(v.m_parts.viewState.leftQuickInput, s); }},
      {ID_QINPUT_GRAMS, [](CVekView& v, int) { v.m_mealEditor->SetRightQuickInputMode(0); },
       rightMode},
      {ID_QINPUT_OUNCES, [](CVekView& v, int) { v.m_mealEditor->SetRightQuickInputMode(1); },
       rightMode},
      {ID_QINPUT_SERVINGS, [](CVekView& v, int) { v.m_mealEditor->SetRightQuickInputMode(2); },
       rightMode},
      {[](int id) { return QuickAmountOfCommand(id).has_value(); },
       [](CVekView& v, int id) { v.m_mealEditor->QuickAmount(id); }},
      // The day's printout, graphs and options.
      {ID_FILE_PRINT, print},
      {ID_FILE_PRINT_PREVIEW, print},
      {ID_FILE_EXPORT_PDF, print},
      {ID_OPTIONS_PRINTER_FONT,
       [](CVekView& v, int) { ChoosePrinterFont(&v, v.m_parts.calculators.printerFont); }},
      {ID_OPTIONS_SCREEN_COLOR, [](CVekView& v, int) { v.ChooseScreenColor(); }},
      {ID_APP_ABOUT, [](CVekView& v, int) { emit v.AboutRequested(); }},
      {ID_VIEW_CALORIC_ANALYSIS, [](CVekView& v, int) { v.ShowDayAnalysis(); }},
      {ID_VIEW_NUTRIENT_ANALYSIS,
       [](CVekView& v, int) {
         // Graphs the total of the meal, not of the day, though the title is the document's.
         ShowNutrientGraph(&v, v.Profile(), v.m_analysis.m_mealTotal, v.m_doc->Title());
       }},
      {ID_OPTIONS_REFERENCE_CLASSIC,
       [](CVekView& v, int) { v.ChooseReferenceValues(EReferenceValues::kClassic); }, reference},
      {ID_OPTIONS_REFERENCE_CURRENT,
       [](CVekView& v, int) { v.ChooseReferenceValues(EReferenceValues::kCurrent); }, reference},
      {[](int id) { return IsCalculatorCommand(id, ECalculatorOwner::kDayView); },
       [](CVekView& v, int id) {
         RunCalculatorDialog(id, v.m_parts.calculators, &v);
         // Runs after every calculator, cancelled or not, as the dialog's result is not passed on
         // here.
         PersonMayHaveChanged(v.m_parts.calculators, &v);
       }},
  };
  return kRows;
}

// The view takes commands once its parts are there (after the initial update).
bool CVekView::OnCommand(int id) {
  // The rows use m_mealEditor and m_foodChooser without a null check, so this test has to come
  // before Run(). Until the parts exist, the command is answered with false.
  return m_mealEditor != nullptr && CommandTable().Run(*this, id);
}

// Needs the same test, because the undo and redo states read the meal editor's history. When it
// fails, state is left untouched.
bool CVekView::OnUpdateCommand(int id, SCommandState* state) {
  return m_mealEditor != nullptr && CommandTable().Update(*this, id, state);
}
