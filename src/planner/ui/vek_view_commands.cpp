// The planner view's command table: what it does itself, and what goes on to its
// meal editor and food chooser.
#include <QApplication>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/command_target.h"
#include "calc/reference_values.h"
#include "calc/ui/calculators.h"
#include "calc/ui/caloric_need_dialog.h"
#include "day/ui/vek_doc.h"
#include "food/ui/personal_food_editor.h"
#include "food/ui/usda_food_dialog.h"
#include "graph/ui/graph_dialogs.h"
#include "planner/analysis_values.h"
#include "planner/meal_clipboard.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "report/ui/print_day.h"
#include "res/command_ids.h"

// The choice is stored before anything is computed from it, and the dialog opens only for the
// current values while no height is stored (0). Its result is not looked at: the recommended
// intake is computed anew and the views repainted either way.
void CVekView::ChooseReferenceValues(EReferenceValues r) {
  CProfile& profile = CProfile::Instance();
  WriteReferenceValues(profile, r);
  // The current values need sex and height, which only their caloric need dialog asks.
  if (r == EReferenceValues::kCurrent && ReadProfileInt(kCaloricNeedHeight, 0, profile) == 0) {
    RunCalculatorDialog(ID_TOOLS_CALORIC_NEED, this);
  }
  // Every open day is set against the chosen values at once.
  RecommendedIntake() = GetRecommendedIntake(this);
  // findChildren searches at every depth below a window but leaves out the window itself, so a
  // view is reached because it sits inside one.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (CVekView* view : top->findChildren<CVekView*>()) view->Invalidate();
  }
}

// True means the command was dealt with. Ids without a case go to the meal editor first, and the
// food chooser sees only what the editor declined.
bool CVekView::OnCommand(int id) {
  switch (id) {
    case ID_OPTIONS_SEARCH_MODE:
      SearchMode();
      return true;
    case ID_OPTIONS_GROUPS_MODE:
      FoodGroupsMode();
      return true;
    case ID_OPTIONS_PERSONAL_DB:
      FillFromPersonalDatabase();
      return true;
    case ID_OPTIONS_PRINTER_FONT:
      ChoosePrinterFont(this);
      return true;
    case ID_OPTIONS_USDA_FOOD: {
      CUsdaFoodDialog dialog(this);
      dialog.exec();
      return true;
    }
    case ID_OPTIONS_EDIT_PERSONAL: {
      CPersonalFoodEditor dialog(this);
      dialog.exec();
      return true;
    }
    case ID_OPTIONS_SCREEN_COLOR:
      ChooseScreenColor();
      return true;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_EXPORT_PDF: {
      // The "% RDA" row as the analysis panel shows it.
      CNutrients rda;
      // Filling starts at index 1, so rda[0] keeps what CNutrients gives it on construction.
      for (int i = 1; i < kNutrientCount; ++i) rda[i] = PercentOfRecommended(m_analysis, i).pct;
      // The last arm takes whatever is neither print nor preview, which is only the PDF export
      // while three ids share this case. A fourth id needs its own arm, or it would export a PDF.
      const EPrintWay way = id == ID_FILE_PRINT           ? EPrintWay::kPrint
                            : id == ID_FILE_PRINT_PREVIEW ? EPrintWay::kPreview
                                                          : EPrintWay::kPdf;
      PrintDay(this, *m_doc, way, rda);
      return true;
    }
    case ID_APP_ABOUT:
      emit AboutRequested();
      return true;
    case ID_VIEW_CALORIC_ANALYSIS:
      ShowDayAnalysis();
      return true;
    case ID_VIEW_NUTRIENT_ANALYSIS:
      // The graph gets the meal total, not the day total.
      ShowNutrientGraph(this, m_analysis.m_mealTotal, m_doc->Title());
      return true;
    case ID_OPTIONS_REFERENCE_CLASSIC:
      ChooseReferenceValues(EReferenceValues::kClassic);
      return true;
    case ID_OPTIONS_REFERENCE_CURRENT:
      ChooseReferenceValues(EReferenceValues::kCurrent);
      return true;
    case ID_OPTIONS_FAT_WARNING:
    case ID_OPTIONS_INTAKE_PREFERENCE:
    case ID_TOOLS_WEIGHT_PLAN:
    case ID_TOOLS_CHOLESTEROL:
    case ID_TOOLS_DESIRABLE_WEIGHT:
    case ID_TOOLS_CALORIC_NEED:
      // The calculator's own result is passed back, so unlike the cases above this one can answer
      // false.
      return RunCalculatorDialog(id, this);
    default:
      // The one null test covers both parts: m_foodChooser must be set whenever m_mealEditor is.
      return m_mealEditor != nullptr &&
             (m_mealEditor->OnCommand(id) || m_foodChooser->OnCommand(id));
  }
}

// True means the id is known here. Only the fields a case assigns are changed; elsewhere the state
// keeps what the caller put in it.
bool CVekView::OnUpdateCommand(int id, SCommandState* state) {
  const SViewState& s = ViewState();
  switch (id) {
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
      state->enabled = m_analysis.m_dayTotal[kWeight] != 0;
      return true;
    case ID_QINPUT_LEFT_BUTTON:
      state->checkable = true;
      state->checked = s.leftQuickInput;
      return true;
    case ID_QINPUT_GRAMS:
    case ID_QINPUT_OUNCES:
    case ID_QINPUT_SERVINGS:
      state->checkable = true;
      // This needs the three ids to be consecutive and in the order of the mode's values: mode 1
      // checks the id one above ID_QINPUT_GRAMS, mode 0 ID_QINPUT_GRAMS itself.
      state->checked = s.rightQuickInputMode == id - ID_QINPUT_GRAMS;
      return true;
    case ID_OPTIONS_REFERENCE_CLASSIC:
    case ID_OPTIONS_REFERENCE_CURRENT:
      state->checkable = true;
      // Comparing two truths checks exactly one of the pair. With kCurrent stored, the current
      // entry gives true == true and is checked, the classic one true == false and is not; any
      // other stored value checks classic.
      state->checked = (ReadReferenceValues(CProfile::Instance()) == EReferenceValues::kCurrent) ==
                       (id == ID_OPTIONS_REFERENCE_CURRENT);
      return true;
    case ID_EDIT_CUT_MEAL:
    case ID_EDIT_COPY_MEAL:
    case ID_EDIT_CLEAR_MEAL:
      state->enabled = !m_doc->Meal(CurrentMeal()).Empty();
      return true;
    case ID_EDIT_PASTE_MEAL:
      state->enabled = !MealClipboard().empty();
      return true;
    case ID_OPTIONS_SEARCH_MODE:
    case ID_OPTIONS_GROUPS_MODE:
    case ID_OPTIONS_PERSONAL_DB:
    case ID_OPTIONS_REVERSE_GROUPS:
    case ID_OPTIONS_SORT_ASCENDING:
    case ID_OPTIONS_SORT_DESCENDING:
    case ID_OPTIONS_PRINTER_FONT:
    case ID_OPTIONS_USDA_FOOD:
    case ID_OPTIONS_EDIT_PERSONAL:
    case ID_OPTIONS_SCREEN_COLOR:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_EXPORT_PDF:
    case ID_APP_ABOUT:
    case ID_VIEW_CALORIC_ANALYSIS:
    case ID_VIEW_NUTRIENT_ANALYSIS:
    case ID_OPTIONS_FAT_WARNING:
    case ID_OPTIONS_INTAKE_PREFERENCE:
    case ID_TOOLS_WEIGHT_PLAN:
    case ID_TOOLS_CHOLESTEROL:
    case ID_TOOLS_DESIRABLE_WEIGHT:
    case ID_TOOLS_CALORIC_NEED:
      return true;  // always enabled
    default:
      // The sort ids are taken as one unbroken range, both ends included. OnCommand has no case
      // for them and hands them on by its default.
      if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST) return true;
      // Only the meal editor is asked, not the food chooser as in OnCommand, so a command that the
      // chooser alone carries out must be answered above.
      return m_mealEditor != nullptr && m_mealEditor->OnUpdateCommand(id, state);
  }
}
