#include "graph/ui/graph_dialogs.h"

void ShowNutrientGraph(QWidget* owner, const CNutrients (&mealTotals)[6]) {
  (void)owner;
  (void)mealTotals;
}

void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, const QString& source) {
  (void)owner;
  (void)values;
  (void)source;
}
