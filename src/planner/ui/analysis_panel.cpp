/*
 * Keeps a picture of the nutrient panel in m_canvas and copies parts of it to the host widget.
 * Each drawing method goes through CanvasReady, which fits the canvas to the layout and redraws it
 * whole when it is stale, then paints its own piece and asks the host to repaint that rectangle.
 * Show later serves the host's painting from the canvas. The Cell methods read the same source and
 * the same geometry to give the accessible table and the tips their words, so a change to what is
 * painted usually needs a matching change there.
 */
#include "planner/ui/analysis_panel.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "base/ui/string_text.h"
#include "planner/analysis_values.h"
#include "planner/panel_geometry.h"
#include "planner/ui/analysis_table.h"
#include "planner/ui/panel_painter.h"
#include "planner/ui/panel_texts.h"
#include "res/string_ids.h"

namespace {
QRect ToQRect(const SRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
}  // namespace

CAnalysisPanel::CAnalysisPanel(QWidget* host, SPanelSource source)
    : m_host(host), m_source(std::move(source)) {}

// The one place where a stale canvas is made good. Callers must return on false, since they then
// use *m_source.layout() without a test.
bool CAnalysisPanel::CanvasReady() {
  const SViewLayout* l = m_source.layout();
  if (l == nullptr) return false;
  // Device pixels, so the panel is as sharp as the screen it is on; the ratio can change
  // when the window moves to another screen.
  const qreal dpr = m_host->devicePixelRatioF();
  // The canvas starts at the host's origin and reaches to the layout's right and bottom edges, so
  // host coordinates can be used on it unchanged. A right edge of 301 at a ratio of 1.5 gives
  // 451.5, rounded up to 452 pixels; the least size of 1 avoids a null image.
  const QSize pixels(std::max(1, qCeil(l->r.right * dpr)), std::max(1, qCeil(l->r.bottom * dpr)));
  if (m_canvas.size() != pixels || m_canvas.devicePixelRatio() != dpr) {
    m_canvas = QImage(pixels, QImage::Format_RGB32);
    m_canvas.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, so the whole panel has to be painted before a part
    // of it is shown.
    m_valid = false;
  }
  if (!m_valid) PaintAll();
  return true;
}

void CAnalysisPanel::PaintAll() {
  // Set before the callbacks at the end, so that an Invalidate made from within them stays in
  // force for the next showing.
  m_valid = true;
  const CNutrientAnalysis& a = *m_source.analysis;
  const uint16_t fat = m_source.fatLevel();
  QPainter p(&m_canvas);
  CPanelPainter pp(p, *m_source.layout(), m_host->font());
  pp.PaintFrame();
  // Without a shown entry the item column stays as PaintFrame leaves it, and CellText gives empty
  // text for it in step.
  if (const std::optional<QString> servings = m_source.shownServings()) {
    pp.PaintColumn(0, a.m_itemValues, fat);
    pp.PaintServings(*servings);
  }
  pp.PaintColumn(1, a.m_mealTotal[m_source.currentMeal()], fat);
  pp.PaintColumn(2, a.m_dayTotal, fat);
  pp.PaintNamesAndUnits();
  pp.PaintRecommendedBars(a, *m_source.targets, CurrentReferenceValues(*m_source.profile));
  TellTable();
  if (m_source.dayDrawn) m_source.dayDrawn();
}

// update only schedules the repaint; the pixels must already be in the canvas, from which Show
// copies them.
void CAnalysisPanel::Flush(const SRect& r) {
  m_host->update(ToQRect(r));
  TellTable();
}

void CAnalysisPanel::TellTable() {
  if (m_table != nullptr) m_table->NotifyChanged();
}

QString CAnalysisPanel::CellText(int r, int c) const {
  const SViewLayout* l = m_source.layout();
  if (l == nullptr || r < 0 || r >= kPanelRows) return {};
  const CNutrientAnalysis& a = *m_source.analysis;
  switch (c) {
    case 0:
      return PanelNutrientName(*l, r);
    case 1: {
      // Empty while no entry is shown, as the painted column is.
      const std::optional<QString> servings = m_source.shownServings();
      if (!servings) return {};
      return r == kWeight ? *servings : PanelValue(a.m_itemValues, r);
    }
    case 2:
      return PanelValue(a.m_mealTotal[m_source.currentMeal()], r);
    case 3:
      return PanelValue(a.m_dayTotal, r);
    case 4:
      // The weight row has no percentage of a recommended value, so its bar cell reads as empty.
      return r == kWeight
                 ? QString()
                 : PanelPercent(a, *m_source.targets, r, CurrentReferenceValues(*m_source.profile));
    case 5:
      return PanelUnit(r);
    default:
      return {};
  }
}

QString CAnalysisPanel::CellDescription(int r, int c) const {
  if (m_source.layout() == nullptr) return {};
  const CNutrientAnalysis& a = *m_source.analysis;
  if (c == 4 && r > kWeight && r < kPanelRows) {
    // The bar's colour: where the day stands against the preferred range.
    return Text(IDS_INTAKE_CLASS_BASE +
                static_cast<int>(PercentOfRecommended(a, *m_source.targets, r).intakeClass));
  }
  // Only the rows from kProtein to kTotalFat in the three value columns carry a share of the
  // calories; names, units and the remaining values have nothing to add in words.
  if (c < 1 || c > 3 || r < kProtein || r > kTotalFat) return {};
  if (c == 1 && !m_source.shownServings()) return {};
  // The calorie split bar, and the fat bar's warning.
  const CNutrients& v = c == 1   ? a.m_itemValues
                        : c == 2 ? a.m_mealTotal[m_source.currentMeal()]
                                 : a.m_dayTotal;
  const int pct = r == kProtein        ? v.PercentFromProtein()
                  : r == kCarbohydrate ? v.PercentFromCarbohydrate()
                                       : v.PercentFromFat();
  const uint16_t level = m_source.fatLevel();
  // The same level goes into the test and into the text, so the limit named is the one that was
  // applied.
  if (r == kTotalFat && ViewShowsFatWarning(v, level)) {
    return Text(IDS_CALORIES_FROM_FAT_WARNING).arg(pct).arg(level);
  }
  return Text(IDS_CALORIES_SHARE).arg(pct);
}

// Value cells use their description as it is. A bar has no name or number in its description, so
// its tip puts the nutrient's name and the percentage before it.
QString CAnalysisPanel::CellTip(int r, int c) const {
  const QString description = CellDescription(r, c);
  if (description.isEmpty() || m_source.layout() == nullptr) return description;
  if (c != 4) return description;
  return Text(IDS_BAR_TIP).arg(Text(kNutrientNameBase + r), CellText(r, c), description);
}

bool CAnalysisPanel::CellAt(QPoint at, int* r, int* c) const {
  // Asks CellRect for each cell in turn, so a hit agrees with the rectangles given to the
  // accessible table. Without a layout the rectangles are empty and contain no point.
  for (int row = 0; row < kPanelRows; ++row) {
    for (int column = 0; column < kPanelColumns; ++column) {
      if (!CellRect(row, column).contains(at)) continue;
      *r = row;
      *c = column;
      return true;
    }
  }
  return false;
}

QRect CAnalysisPanel::CellRect(int r, int c) const {
  const SViewLayout* l = m_source.layout();
  if (l == nullptr || r < 0 || r >= kPanelRows || c < 0 || c >= kPanelColumns) return {};
  // Table columns 1 to 3 are the painter's value columns 0 to 2, hence c - 1; the names at column
  // 0 shift them by one.
  const SRect cell = c == 0   ? NameCell(*l, r)
                     : c <= 3 ? ValueCell(*l, c - 1, r)
                     : c == 4 ? BarCell(*l, r)
                              : UnitCell(*l, r);
  return ToQRect(cell);
}

void CAnalysisPanel::PlaceTable() {
  const SViewLayout* l = m_source.layout();
  if (l == nullptr) return;
  if (m_table == nullptr) {
    // The callbacks hold this panel's address, so the panel must not move or go away while the
    // table can still ask for text.
    m_table = new CAnalysisTable(m_host, {[this](int r, int c) { return CellText(r, c); },
                                          [this](int r, int c) { return CellDescription(r, c); },
                                          [this](int r, int c) { return CellRect(r, c); }});
    m_table->show();
  }
  m_table->setGeometry(ToQRect(PanelBackground(*l)));
}

// Draws the values passed in, while a whole repaint and CellText read the source. The source
// should therefore hold the same values by the time of the call, or the painted and the spoken
// column differ.
void CAnalysisPanel::PaintColumn(int c, const CNutrients& values) {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *m_source.layout(), m_host->font()).PaintColumn(c, values, m_source.fatLevel());
  Flush(ValueColumn(*m_source.layout(), c));
}

void CAnalysisPanel::ClearItemColumn() {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *m_source.layout(), m_host->font()).ClearItemColumn();
  Flush(ValueColumn(*m_source.layout(), 0));
}

void CAnalysisPanel::PaintServings(const QString& text) {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *m_source.layout(), m_host->font()).PaintServings(text);
  Flush(ValueCell(*m_source.layout(), 0, kWeight));
}

void CAnalysisPanel::PaintRecommendedBars() {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  const SViewLayout& l = *m_source.layout();
  CPanelPainter(p, l, m_host->font())
      .PaintRecommendedBars(*m_source.analysis, *m_source.targets,
                            CurrentReferenceValues(*m_source.profile));
  // The bars of rows 1 to 9 are repainted as one rectangle, with one more line at the top, above
  // the first bar's cell.
  Flush({BarCell(l, 1).left, BarCell(l, 1).top - 1, BarCell(l, 9).right, BarCell(l, 9).bottom});
  if (m_source.dayDrawn) m_source.dayDrawn();
}

void CAnalysisPanel::Show(QPainter& p, QRegion* region) {
  // On false *region is left whole, so the host still has the panel's area to paint itself.
  if (!CanvasReady()) return;
  const QRect panel = ToQRect(PanelBackground(*m_source.layout()));
  const QRegion part = region->intersected(panel);
  const qreal dpr = m_canvas.devicePixelRatio();
  for (const QRect& r : part) {
    // The target is in the host's logical units, the source in the image's own pixels. At a ratio
    // of 1.5, a part at x 10 and 20 wide is read from x 15, 30 wide.
    p.drawImage(QRectF(r), m_canvas,
                QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
  }
  *region -= panel;
}
