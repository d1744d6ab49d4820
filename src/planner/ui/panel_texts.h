#pragma once
#include <QString>

#include "food/nutrients.h"
#include "planner/nutrient_analysis.h"
#include "planner/view_layout.h"

class CIntakeTargets;
class CProfile;

// The texts of the analysis panel, read alike by its painter and by its accessible table,
// so a screen reader hears what the panel shows.

// Column k's heading, without the spaces the painter puts before it.
QString PanelHeading(int k);
// Row r's name: the long names on a screen more than 600 pixels high, else the short ones.
QString PanelNutrientName(const SViewLayout& l, int r);
QString PanelUnit(int r);
QString PanelValue(const CNutrients& values, int r);
// Whether the profile chose the current reference values (read once per painting).
bool CurrentReferenceValues(const CProfile& profile);
// The % RDA text of row r (1 to 9) against targets; "-" where the current reference values
// give no number.
QString PanelPercent(const CNutrientAnalysis& a, const CIntakeTargets& targets, int r,
                     bool currentReferences);
