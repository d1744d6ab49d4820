/*
 * Builds the panel's texts cell by cell: headings, names and units are string resources at a base
 * number plus k or r, while amounts and percentages are formatted from the values passed in.
 */
#include "planner/ui/panel_texts.h"

#include "base/profile.h"
#include "base/ui/string_text.h"
#include "calc/intake_targets.h"
#include "calc/reference_values.h"
#include "res/string_ids.h"

QString PanelHeading(int k) { return Text(IDS_PANEL_HEADING_BASE + k); }

QString PanelNutrientName(const SViewLayout& l, int r) {
  return Text((l.largeScreen ? kNutrientNameBase : kNutrientName2Base) + r);
}

QString PanelUnit(int r) { return Text(kNutrientUnitBase + r); }

QString PanelValue(const CNutrients& values, int r) { return QString::number(values[r]); }

bool CurrentReferenceValues(const CProfile& profile) {
  return ReadReferenceValues(profile) == EReferenceValues::kCurrent;
}

QString PanelPercent(const CNutrientAnalysis& a, const CIntakeTargets& targets, int r,
                     bool currentReferences) {
  // A nutrient without a recommended number (current cholesterol) has no percentage.
  if (currentReferences && targets.Recommended()[r] == 0) return QStringLiteral("-");
  // Reached with a zero target only when currentReferences is false; a pct of 85 gives "85%".
  return QString::number(PercentOfRecommended(a, targets, r).pct) + QLatin1Char('%');
}
