#pragma once
#include <QString>

#include "food/nutrients.h"

class CPersonalFoods;
class CProfile;
class QWidget;

// Nutrient graph (ID_VIEW_NUTRIENT_ANALYSIS): a nutrient's share from each of the six meal totals.
// dayName heads its printout.
// The nutrient chosen is kept in profile.
void ShowNutrientGraph(QWidget* owner, CProfile& profile, const CNutrients (&mealTotals)[6],
                       const QString& dayName = QString());

// Where the values of the caloric analysis come from, named in its title.
enum class ECaloricSource { kCurrentDay, kFoodItem };
// Caloric analysis (ID_VIEW_CALORIC_ANALYSIS, button 113) of the day total or the current entry.
// dayName heads its printout.
void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, ECaloricSource source,
                         const QString& dayName = QString());
// The same with the source named by text.
void ShowCaloricAnalysis(QWidget* owner, const CNutrients& values, const QString& source);
// Caloric analysis of a day file (the weight plan's button 218): its day totals, zeros
// when it cannot be read; the window opens either way.
void ShowCaloricAnalysisOfDayFile(QWidget* owner, CPersonalFoods& personal,
                                  const QString& fileName);
