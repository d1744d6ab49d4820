/*
 * Draws the nutrient panel with the caller's QPainter: frame and headings, names and units, value
 * columns, and bars against the recommended intake. Positions come from the geometry functions for
 * one layout, and text colours go through ReadableOn() with the backgrounds they may fall on.
 * PaintFrame() fills the whole background, so it has to run before the others. Columns, servings
 * and bars clear their own cells and can be repainted alone, but the servings text must follow
 * column 0, whose fill covers it.
 */
#include "planner/ui/panel_painter.h"

#include <QPainter>

#include "base/ui/readable_color.h"
#include "calc/intake_targets.h"
#include "planner/analysis_values.h"
#include "planner/panel_geometry.h"
#include "planner/ui/panel_texts.h"
#include "res/string_ids.h"

const QColor CPanelPainter::kGrey(128, 128, 128);
const QColor CPanelPainter::kLightGrey(192, 192, 192);
const QColor CPanelPainter::kHeading(216, 35, 112);
const QColor CPanelPainter::kBlue(0, 0, 255);
const QColor CPanelPainter::kBlack(0, 0, 0);
const QColor CPanelPainter::kWhite(255, 255, 255);
const QColor CPanelPainter::kRangeGreen(0, 110, 0);
const QColor CPanelPainter::kTargetMark(32, 32, 32);

namespace {
// SRect excludes its right and bottom edges, so its width and height can be passed to QRect
// unchanged.
QRect ToQRect(const SRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
}  // namespace

CPanelPainter::CPanelPainter(QPainter& p, const SViewLayout& layout, const QFont& font)
    : m_p(p), m_l(layout) {
  // Plain pixels in the text colours, as the panel's one-pixel frames are.
  QFont f = font;
  f.setStyleStrategy(QFont::NoAntialias);
  m_p.setFont(f);
  m_p.setRenderHint(QPainter::Antialiasing, false);
  m_p.setBrush(Qt::NoBrush);
}

const QColor& CPanelPainter::RowColor(int r) { return r % 2 == 0 ? kBlack : kBlue; }

// An invalid colour, QColor(), leaves out the fill or the outline. The outline lies inside the
// rectangle: with left 10 and right 20 it covers pixels 10 to 19. An empty rectangle draws
// nothing, so a bar of no length needs no test by the caller.
void CPanelPainter::Rectangle(const SRect& r, const QColor& outline, const QColor& fill) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (fill.isValid()) m_p.fillRect(ToQRect(r), fill);
  if (!outline.isValid()) return;
  m_p.setPen(outline);
  m_p.drawLine(r.left, r.top, r.right - 1, r.top);
  m_p.drawLine(r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
  m_p.drawLine(r.left, r.top, r.left, r.bottom - 1);
  m_p.drawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1);
}

// Text wider or taller than its cell is not cut off and runs on past the edge.
void CPanelPainter::Text(const SRect& r, int flags, const QString& text, const QColor& color) {
  m_p.setPen(color);
  m_p.drawText(ToQRect(r), flags | Qt::TextSingleLine | Qt::TextDontClip, text);
}

int CPanelPainter::TextWidth(const QString& text) const {
  return m_p.fontMetrics().horizontalAdvance(text);
}

void CPanelPainter::PaintFrame() {
  Rectangle(PanelBackground(m_l), kGrey, kLightGrey);
  for (int k = 0; k < kPanelColumns; ++k) {
    const SRect body = BodyBox(m_l, k);
    Rectangle(body, kGrey, QColor());
    // The white outline, one pixel right and down of the grey one, makes the border look engraved;
    // drawn second, it wins where the two cross.
    Rectangle({body.left + 1, body.top + 1, body.right + 1, body.bottom + 1}, kWhite, QColor());

    const SRect box = ColumnBox(m_l, k);
    const QString heading = QStringLiteral("  ") + PanelHeading(k);
    const QRect textRect = m_p.fontMetrics().boundingRect(heading);
    // Opaque text: the heading's own extent is filled first.
    m_p.fillRect(QRect(box.left, box.top, textRect.width(), m_p.fontMetrics().height()),
                 kLightGrey);
    Text({box.left, box.top, box.right, box.top + m_l.lh}, Qt::AlignLeft | Qt::AlignTop, heading,
         ReadableOn(kHeading, {kLightGrey}));

    const SRect s = HeadingStrip(m_l, k);
    // White on the top and left with grey on the bottom and right makes the strip look raised.
    m_p.setPen(kWhite);
    m_p.drawLine(s.left, s.top, s.right - 1, s.top);
    m_p.drawLine(s.left, s.top, s.left, s.bottom - 1);
    m_p.setPen(kGrey);
    m_p.drawLine(s.right - 1, s.top, s.right - 1, s.bottom - 1);
    m_p.drawLine(s.left, s.bottom - 1, s.right - 1, s.bottom - 1);
  }
}

void CPanelPainter::PaintNamesAndUnits() {
  for (int r = 0; r < kPanelRows; ++r) {
    const QColor color = ReadableOn(RowColor(r), {kLightGrey});
    Text(NameCell(m_l, r), Qt::AlignLeft | Qt::AlignTop, PanelNutrientName(m_l, r), color);
    Text(UnitCell(m_l, r), Qt::AlignLeft | Qt::AlignTop, PanelUnit(r), color);
  }
}

void CPanelPainter::PaintColumn(int c, const CNutrients& values, uint16_t fatLevel) {
  Rectangle(ValueColumn(m_l, c), QColor(), kLightGrey);

  // Index i stands for the row kProtein + i, so protein, carbohydrate and total fat must remain
  // consecutive rows in this order.
  const int percents[3] = {values.PercentFromProtein(), values.PercentFromCarbohydrate(),
                           values.PercentFromFat()};
  const bool fatWarning = ViewShowsFatWarning(values, fatLevel);
  int barRight[kPanelRows] = {};
  // Rows without a calorie bar keep an invalid colour, which the overlap test below relies on.
  QColor barFill[kPanelRows];
  for (int i = 0; i < 3; ++i) {
    const SRect cell = ValueCell(m_l, c, kProtein + i);
    barFill[kProtein + i] = (i == 2 && fatWarning) ? kWhite : kGrey;
    barRight[kProtein + i] = CalorieBarRight(cell, percents[i]);
    Rectangle({cell.left, cell.top + 2, barRight[kProtein + i], cell.bottom - 2}, QColor(),
              barFill[kProtein + i]);
  }
  const SRect top = ValueCell(m_l, c, kProtein);
  const SRect bottom = ValueCell(m_l, c, kTotalFat);
  // The scale lines have the background's colour, so they show just where they cut through a bar.
  // They must come after the bars and before the numbers.
  m_p.setPen(kLightGrey);
  for (int x : CalorieScaleLines(top)) m_p.drawLine(x, top.top, x, bottom.bottom - 1);

  for (int r = 0; r < kPanelRows; ++r) {
    // The weight cell of the item column holds the servings text, which PaintServings() writes.
    if (c == 0 && r == kWeight) continue;
    const SRect cell = ValueCell(m_l, c, r);
    // Right-aligned text starts at the cell's right edge less its width: with 100 and 30 that is
    // 70, so a bar ending at 75 reaches under the number and one ending at 70 does not.
    const QString text = PanelValue(values, r);
    // A long bar runs under the number: it must read there too.
    const bool onBar = barFill[r].isValid() && barRight[r] > cell.right - TextWidth(text);
    Text(cell, Qt::AlignRight | Qt::AlignVCenter, text,
         onBar ? ReadableOn(RowColor(r), {kLightGrey, barFill[r]})
               : ReadableOn(RowColor(r), {kLightGrey}));
  }
}

// The weight cell lies in this column, so the servings text is wiped together with the values.
void CPanelPainter::ClearItemColumn() { Rectangle(ValueColumn(m_l, 0), QColor(), kLightGrey); }

void CPanelPainter::PaintServings(const QString& text) {
  const SRect cell = ValueCell(m_l, 0, kWeight);
  // Clearing the cell first keeps a longer earlier text from showing beside a shorter new one.
  Rectangle(cell, QColor(), kLightGrey);
  Text(cell, Qt::AlignRight | Qt::AlignTop, text, ReadableOn(kBlack, {kLightGrey}));
}

void CPanelPainter::PaintRecommendedBars(const CNutrientAnalysis& a, const CIntakeTargets& targets,
                                         bool current) {
  // Row 0 has no bar. The row number also indexes the recommended and preferred amounts.
  for (int r = 1; r < kPanelRows; ++r) {
    const SRect cell = BarCell(m_l, r);
    Rectangle(cell, kLightGrey, kLightGrey);
    const SPercentOfRecommended pct = PercentOfRecommended(a, targets, r);
    const SRect bar = {cell.left, cell.top, RecommendedBarRight(cell, pct.pct), cell.bottom};
    const QColor fill = QColor::fromRgb(IntakeClassRgb(pct.intakeClass));
    Rectangle(bar, kGrey, fill);
    // A white line one pixel inside the bottom and right edges gives the bar some relief.
    if (bar.Width() > 0) {
      m_p.setPen(kWhite);
      m_p.drawLine(bar.left + 1, bar.bottom - 2, bar.right - 2, bar.bottom - 2);
      m_p.drawLine(bar.right - 2, bar.top + 1, bar.right - 2, bar.bottom - 2);
    }
    // Where the day should be: the target's mark across the bar, the preferred range under it.
    const SRect range = PreferredRangeStrip(cell, targets.PreferredLow()[r],
                                            targets.PreferredHigh()[r], targets.Recommended()[r]);
    Rectangle(range, QColor(), ReadableOn(kRangeGreen, {kLightGrey}, kMinGraphicContrast));
    // Without a recommended amount there is no target to mark. The mark is two pixels wide and
    // drawn after the bar, so a long bar cannot hide it.
    if (targets.Recommended()[r] > 0) {
      const int x = RecommendedTargetX(cell);
      Rectangle({x, cell.top, x + 2, cell.bottom}, QColor(),
                ReadableOn(kTargetMark, {kLightGrey, fill}, kMinGraphicContrast));
    }
    const QString text = PanelPercent(a, targets, r, current);
    // The text ends two pixels before the cell's edge, so the test uses the same offset: with a
    // right edge of 200 and a width of 40 it starts at 158, and a bar ending beyond that lies
    // under it.
    const bool onBar = bar.Width() > 0 && bar.right > cell.right - 2 - TextWidth(text);
    // On a bar the digits may cross its fill, its grey outline, its white inner line and the bare
    // background, so the colour has to be readable on these four.
    Text({cell.left, cell.top - 1, cell.right - 2, cell.bottom - 1}, Qt::AlignRight | Qt::AlignTop,
         text,
         onBar ? ReadableOn(RowColor(r), {kLightGrey, fill, kGrey, kWhite})
               : ReadableOn(RowColor(r), {kLightGrey}));
  }
}
