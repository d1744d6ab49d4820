#pragma once
#include <QString>

#include "food/nutrients.h"

class QWidget;

// Nutrient graph (32786): a nutrient's share from each of the six meal totals.
void ShowNutrientGraph(QWidget* owner, const CNutrients (&mealTotals)[6]);
// Caloric analysis (32785, button 113, plan button 218) of values from a source
// ("current day", "food item", a file name).
void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, const QString& source);
