/*
 * Runs the graph dialogs modally: each function builds one dialog, blocks in exec() and destroys
 * the dialog on return, so what the caller passes by reference has to outlive only the call.
 */
#include "graph/ui/graph_dialogs.h"

#include <memory>

#include "base/ui/string_text.h"
#include "graph/ui/caloric_analysis_dialog.h"
#include "graph/ui/nutrient_graph_dialog.h"
#include "res/string_ids.h"

void ShowNutrientGraph(QWidget* owner, CProfile& profile, const CNutrients (&mealTotals)[6],
                       const QString& dayName) {
  CNutrientGraphDlg dialog(profile, owner, mealTotals, dayName);
  dialog.exec();
}

void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, ECaloricSource source,
                         const QString& dayName) {
  const int id = source == ECaloricSource::kCurrentDay ? IDS_CURRENT_DAY : IDS_FOOD_ITEM;
  CCaloricAnalysisDlg dialog(owner, values, Text(id));
  // An empty name is not passed on, so it can't replace the print name the dialog already has.
  if (!dayName.isEmpty()) dialog.SetPrintName(dayName);
  dialog.exec();
}

void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, const QString& source) {
  CCaloricAnalysisDlg dialog(owner, values, source);
  dialog.exec();
}

void ShowCaloricAnalysisOfDayFile(QWidget* owner, CPersonalFoods& personal,
                                  const QString& fileName) {
  // The caller of ForDayFile() owns the dialog, which is deleted when this function returns.
  std::unique_ptr<CCaloricAnalysisDlg> dialog(
      CCaloricAnalysisDlg::ForDayFile(owner, personal, fileName));
  dialog->exec();
}
