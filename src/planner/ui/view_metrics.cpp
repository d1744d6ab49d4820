/*
 * Turns the live state of a widget into plain numbers, so the layout arithmetic can run without
 * Qt.
 */
#include "planner/ui/view_metrics.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

SViewMetrics MeasureViewMetrics(const QWidget& view) {
  const QFontMetrics fm = view.fontMetrics();
  SViewMetrics m;
  m.clientWidth = view.width();
  m.clientHeight = view.height();
  m.averageCharWidth = fm.averageCharWidth();
  m.charHeight = fm.height();
  // A negative leading counts as zero, so a line is never lower than its characters.
  m.externalLeading = std::max(0, fm.leading());
  const int icon = view.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &view);
  m.iconWidth = icon;
  m.iconHeight = icon;
  // Without a screen the defaults of SViewMetrics stay.
  if (const QScreen* s = view.screen()) {
    m.screenHeight = s->geometry().height();
    m.monochrome = s->depth() == 1;
  }
  return m;
}
