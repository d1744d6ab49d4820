#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "food/nutrients.h"
#include "planner/nutrient_analysis.h"
#include "planner/view_layout.h"

class CAnalysisTable;
class CIntakeTargets;
class CProfile;
class QPainter;
class QRegion;
class QWidget;

// What the panel shows, read whenever it draws itself whole.
struct SPanelSource {
  // The layout of the view; null while there is none yet.
  std::function<const SViewLayout*()> layout;
  const CNutrientAnalysis* analysis = nullptr;
  std::function<int()> currentMeal;
  // The servings text of the entry the food item column shows; absent when it shows none.
  std::function<std::optional<QString>()> shownServings;
  std::function<uint16_t()> fatLevel;
  // What the % RDA bars are set against: the profile's choice of reference values and the
  // run's intake targets.
  const CProfile* profile = nullptr;
  const CIntakeTargets* targets = nullptr;
  // Told whenever the day total is drawn anew (the day at a glance follows it).
  std::function<void()> dayDrawn;
};

// The analysis panel of a planner view. Each piece is drawn into a canvas at once and its
// part of the host repainted from there; the whole panel is drawn anew after Invalidate.
class CAnalysisPanel {
 public:
  CAnalysisPanel(QWidget* host, SPanelSource source);

  // c: 0 food item, 1 meal total, 2 day total.
  void PaintColumn(int c, const CNutrients& values);
  void ClearItemColumn();
  void PaintServings(const QString& text);
  void PaintRecommendedBars();
  // The next showing draws the whole panel from the source.
  void Invalidate() { m_valid = false; }
  // Shows the panel's part of *region on the host's painter and takes it out of *region.
  void Show(QPainter& p, QRegion* region);

  // What the panel shows in row r (nutrient) and column c (0 names to 5 units), as text,
  // and in words what its colours and bars say there (empty: nothing).
  QString CellText(int r, int c) const;
  QString CellDescription(int r, int c) const;
  // What hovering over a cell explains: a % RDA bar's percentage and colour, a calorie split
  // bar's share; empty for the other cells.
  QString CellTip(int r, int c) const;
  // The cell at a point of the host; false where there is none.
  bool CellAt(QPoint at, int* r, int* c) const;
  // The cell's place on the host; empty without a layout.
  QRect CellRect(int r, int c) const;
  // Puts the panel's accessible table on the host (once), or over the panel again after a
  // change of layout.
  void PlaceTable();
  CAnalysisTable* Table() const { return m_table; }

 private:
  // False without a layout; else the canvas fits it and holds the whole panel.
  bool CanvasReady();
  void PaintAll();
  void Flush(const SRect& r);
  void TellTable();

  QWidget* m_host;
  SPanelSource m_source;
  QImage m_canvas;
  bool m_valid = false;
  CAnalysisTable* m_table = nullptr;  // a child of the host
};
