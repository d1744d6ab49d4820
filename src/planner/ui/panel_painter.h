#pragma once
#include <QColor>
#include <QFont>
#include <QString>

#include "food/nutrients.h"
#include "planner/nutrient_analysis.h"
#include "planner/view_layout.h"

class QPainter;

// Draws the analysis panel of a planner view, or any piece of it, with the view's
// layout and font.
class CPanelPainter {
 public:
  static const QColor kGrey, kLightGrey, kHeading, kBlue, kBlack, kWhite;
  // The preferred range's strip under the % RDA bars, and the target's mark across them.
  static const QColor kRangeGreen, kTargetMark;

  CPanelPainter(QPainter& p, const SViewLayout& layout, const QFont& font);

  // Background, frames, headings, names and units (steps that need no values).
  void PaintFrame();
  // The names in the name cells: strings 800 + r on a screen more than 600 pixels
  // high, else 850 + r; the units 900 + r.
  void PaintNamesAndUnits();
  // c: 0 food item, 1 meal total, 2 day total.
  void PaintColumn(int c, const CNutrients& values, uint16_t fatLevel);
  void ClearItemColumn();
  void PaintServings(const QString& text);
  // Against targets; currentReferences: whether the current reference values are chosen.
  void PaintRecommendedBars(const CNutrientAnalysis& a, const CIntakeTargets& targets,
                            bool currentReferences);

 private:
  // Fills and outlines as a classic Rectangle call does: the outline on the inner
  // edge of [left, right) x [top, bottom); an invalid colour leaves that part out.
  void Rectangle(const SRect& r, const QColor& outline, const QColor& fill);
  void Text(const SRect& r, int flags, const QString& text, const QColor& color);
  // Black for even rows, blue for odd ones; a text drawn in it takes the nearest colour
  // that reads on what lies under it.
  static const QColor& RowColor(int r);
  int TextWidth(const QString& text) const;

  QPainter& m_p;
  const SViewLayout& m_l;
};
