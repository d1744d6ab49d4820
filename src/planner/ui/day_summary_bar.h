#pragma once
#include <QColor>
#include <QLabel>

#include "food/nutrients.h"
#include "planner/day_summary.h"

// The day at a glance, one line above the analysis panel: the energy eaten against its
// target and what is left, the shares of the calories, and the legend of the % RDA bars'
// colours and marks. Where the line is short the legend goes first, then the shares shorten,
// then they go: the energy's numbers always show whole. A screen reader reads the whole line
// as the label's text and the legend as its description.
class CDaySummaryBar : public QLabel {
  Q_OBJECT
 public:
  explicit CDaySummaryBar(QWidget* view);

  void Show(const CNutrients& day, const CNutrients& recommended);
  // What the bar is drawn on; its text takes the colour that reads there.
  void SetBackground(const QColor& background);
  // The room at the right end kept for a button the view puts there.
  void SetTrailingRoom(int width);

  // What shows at the bar's width now: the energy, the shares (whole, brief or none) and
  // whether the legend does.
  struct SShown {
    QString energy, shares;
    bool legend = false;
  };
  SShown Shown() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int LegendWidth() const;
  void PaintLegend(class QPainter& p, int right) const;

  SDaySummary m_summary;
  QColor m_background = Qt::white;
  QColor m_text = Qt::black;
  int m_trailing = 0;
};
