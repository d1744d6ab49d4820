/*
 * Draws a graph of labelled points as bars or a pie, on screen and on paper. SetProperty fills the
 * point arrays at m_thisPoint and marks the graph dirty; Redraw copies the values to m_drawnData,
 * which is what gets drawn. Bars are built as a Qt chart in a child view, while the pie is painted
 * by PaintPie on the control itself. For paper, m_printing switches fonts and legends while
 * RenderForPrint runs, and CGraphPrintout stacks several graphs on one page.
 */
#include "graph/ui/graph_control.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

namespace {
// The resolution a graph is laid out at for paper: that of a common screen.
constexpr qreal kPrintLayoutDpi = 96;
// Texts on paper: the title's size in points; the others are a little smaller.
constexpr qreal kPrintTitlePoints = 14;
// Point size of the printout's heading with the day's name.
constexpr int kHeadingPoints = 14;
}  // namespace

GraphControl::GraphControl(QWidget* parent) : QWidget(parent) {
  m_chart = new QChart();
  m_chart->setBackgroundRoundness(0);
  m_chart->setMargins(QMargins(2, 2, 2, 2));
  qreal l, t, r, b;
  // The chart's own margins are kept, because FillBarChart sets them to zero for a small graph and
  // needs them back for a larger one.
  m_chart->layout()->getContentsMargins(&l, &t, &r, &b);
  m_layoutMargins = QMarginsF(l, t, r, b);
  m_view = new QChartView(m_chart, this);
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setFrameShape(QFrame::NoFrame);
  // The control, not the view, takes the clicks.
  m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_view->setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // Five points until kNumPoints says otherwise.
  Resize(5);
}

GraphControl::~GraphControl() = default;

QColor GraphControl::PaletteColor(int index) {
  static const QColor kPalette[kPaletteSize] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  // An index outside the palette gives black.
  return index >= 0 && index < kPaletteSize ? kPalette[index] : QColor(Qt::black);
}

int GraphControl::FontPercent(int use) const {
  return use >= 0 && use < kFontUseAll ? m_fontPercent[use] : 100;
}

// The points that remain keep their values and texts, and new ones start at zero and empty.
// Colours go back to unset (-1) and filling starts over at point 1: going from 5 points to 3 keeps
// the first three values but none of the colours.
void GraphControl::Resize(int numPoints) {
  m_numPoints = numPoints;
  m_data.resize(numPoints);
  m_colors.resize(numPoints);
  while (m_labels.size() < numPoints) m_labels.append(QString());
  while (m_legends.size() < numPoints) m_legends.append(QString());
  m_labels = m_labels.mid(0, numPoints);
  m_legends = m_legends.mid(0, numPoints);
  std::fill(m_colors.begin(), m_colors.end(), -1);
  m_thisPoint = 1;
}

void GraphControl::Advance() {
  // Points count from 1 and wrap around: with three points the order is 1, 2, 3, 1.
  m_thisPoint = m_thisPoint >= m_numPoints ? 1 : m_thisPoint + 1;
  m_dirty = true;
}

// Assigns one property by name. A refused value changes nothing but the record of refusals. Label,
// legend, value and colour go to the current point and then advance, so a caller fills a graph by
// assigning the same name repeatedly.
bool GraphControl::SetProperty(QAnyStringView name, const QVariant& value) {
  const int i = m_thisPoint - 1;
  if (name == kGraphTitle) {
    m_title = value.toString();
  } else if (name == kLabelText) {
    if (m_numPoints > 0) m_labels[i] = value.toString();
    Advance();
  } else if (name == kLegendText) {
    if (m_numPoints > 0) m_legends[i] = value.toString();
    Advance();
  } else if (name == kGraphData) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) return m_refused.BadValue(name);
    if (m_numPoints > 0) m_data[i] = v;
    Advance();
  } else {
    // Whether the conversion worked is judged inside each branch, so an unknown name is reported
    // as unknown and not as a bad value.
    bool ok = false;
    const int v = value.toInt(&ok);
    if (name == kColorData) {
      if (!ok) return m_refused.BadValue(name);
      if (m_numPoints > 0) m_colors[i] = v;
      Advance();
    } else if (name == kNumPoints) {
      if (!ok || v < 1) return m_refused.BadValue(name);
      Resize(v);
    } else if (name == kThisPoint) {
      if (!ok || v < 1 || v > m_numPoints) return m_refused.BadValue(name);
      m_thisPoint = v;
    } else if (name == kGraphType) {
      if (!ok) return m_refused.BadValue(name);
      m_type = v;
    } else if (name == kGraphStyle) {
      if (!ok) return m_refused.BadValue(name);
      m_style = v;
    } else if (name == kDataReset) {
      if (!ok) return m_refused.BadValue(name);
      // A reset clears one kind of data or all of them, and in either case goes back to point 1.
      const bool all = v == kDataResetAll;
      if (all || v == kDataResetValues) std::fill(m_data.begin(), m_data.end(), 0.0);
      if (all || v == kDataResetColors) std::fill(m_colors.begin(), m_colors.end(), -1);
      if (all || v == kDataResetLabels) std::fill(m_labels.begin(), m_labels.end(), QString());
      if (all || v == kDataResetLegends) std::fill(m_legends.begin(), m_legends.end(), QString());
      m_thisPoint = 1;
    } else if (name == kDrawMode) {
      // Returns before the line that marks the graph dirty; otherwise a fresh redraw would count
      // as outdated at once.
      if (!ok) return m_refused.BadValue(name);
      if (v == kDrawModeRedraw)
        Redraw();
      else if (v == kDrawModePrint)
        Print();
      return true;
    } else if (name == kPrintStyle) {
      if (!ok) return m_refused.BadValue(name);
      m_printStyle = v;
      return true;
    } else if (name == kFontUse) {
      if (!ok) return m_refused.BadValue(name);
      m_fontUse = v;
      return true;
    } else if (name == kFontSize) {
      if (!ok || v <= 0) return m_refused.BadValue(name);
      // The size is a percentage for the texts that kFontUse chose before: 100 is the normal size
      // and 200 doubles it. A negative use changes no font.
      if (m_fontUse >= kFontUseAll)
        std::fill(std::begin(m_fontPercent), std::end(m_fontPercent), v);
      else if (m_fontUse >= 0)
        m_fontPercent[m_fontUse] = v;
    } else {
      return m_refused.UnknownName(name);
    }
  }
  // The change is drawn at the next Redraw, which showing or printing the graph also triggers.
  m_dirty = true;
  return true;
}

QColor GraphControl::PointColor(int i) const {
  // A colour set for the point wins. The unset ones repeat after 14 of the 16 palette colours, so
  // point 15 looks like point 1.
  const int c = m_colors.value(i, -1);
  // Unset colours run through the palette without black and white.
  return PaletteColor(c >= 0 ? c : kPaletteBlue + i % (kPaletteSize - 2));
}

const QStringList& GraphControl::LegendTexts() const {
  // On paper the graph's own legends come first, and the print legends step in when none of them
  // has text. The texts are tested one by one because m_legends holds an entry for each point,
  // even an empty one.
  if (!m_printing) return m_legends;
  for (const QString& s : m_legends) {
    if (!s.isEmpty()) return m_legends;
  }
  return m_printLegends;
}

QFont GraphControl::ScaledFont(int use) const {
  QFont f = font();
  if (m_printing) {
    // At 100 percent the title has 14 points, or 14 * 96 / 72 = 19 pixels when rounded; the other
    // texts have 11.2 points, or 15 pixels.
    const qreal points = (use == kFontUseTitle ? kPrintTitlePoints : kPrintTitlePoints * 0.8) *
                         FontPercent(use) / 100.0;
    // Pixels of the print layout, which the painter scales to the device.
    f.setPixelSize(qMax(1, qRound(points * kPrintLayoutDpi / 72)));
    f.setBold(use == kFontUseTitle);
    return f;
  }
  // A font set in pixels reports no point size, so 9 stands in. From a base of 10, labels get 8.5
  // points, 6.375 on a small graph, and twice that at 200 percent.
  const qreal base = f.pointSizeF() > 0 ? f.pointSizeF() : 9;
  // Point labels, axes and legend a little smaller than the title, so that short labels
  // fit a narrow column unelided.
  qreal normal = use == kFontUseTitle ? base : base * 0.85;
  // A graph only a few lines tall keeps room for its bars and whole labels.
  if (IsSmall()) normal *= 0.75;
  f.setPointSizeF(normal * FontPercent(use) / 100.0);
  if (use == kFontUseTitle) f.setBold(true);
  return f;
}

void GraphControl::Redraw() {
  // From here on the graph shows these values; later assignments to m_data wait for the next
  // Redraw.
  m_drawnData = m_data;
  m_dirty = false;
  if (m_type == kGraphTypePie3D) {
    // The view covers the whole control and would hide the pie that paintEvent draws.
    m_view->hide();
  } else {
    BuildBarChart();
    m_view->show();
  }
  update();
}

void GraphControl::BuildBarChart() { FillBarChart(m_chart); }

void GraphControl::FillBarChart(QChart* chart) {
  chart->removeAllSeries();
  // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so it is
  // deleted here.
  for (QAbstractAxis* a : chart->axes()) {
    chart->removeAxis(a);
    delete a;
  }
  // Remembered for the screen's chart alone, so that resizeEvent can tell when the layout no
  // longer fits the height.
  if (chart == m_chart) m_builtSmall = IsSmall();
  const bool small = !m_printing && IsSmall();
  const QMarginsF margins = small ? QMarginsF() : m_layoutMargins;
  chart->layout()->setContentsMargins(margins.left(), margins.top(), margins.right(),
                                      margins.bottom());
  chart->setTitle(m_title);
  chart->setTitleFont(ScaledFont(kFontUseTitle));
  chart->setTitleBrush(palette().color(QPalette::WindowText));

  // One set per point, each with its value only in its own column, so every bar has its
  // own colour and legend entry.
  auto* series = new QStackedBarSeries();
  double max = 0;
  bool anyLegend = false;
  const QStringList& legends = LegendTexts();
  for (int i = 0; i < m_numPoints; ++i) {
    auto* set = new QBarSet(legends.value(i));
    // Values 60, 25 and 15 become the sets (60, 0, 0), (0, 25, 0) and (0, 0, 15). Stacking them
    // leaves one visible bar in each column.
    for (int j = 0; j < m_numPoints; ++j) set->append(j == i ? m_drawnData[i] : 0.0);
    set->setColor(PointColor(i));
    set->setBorderColor(Qt::black);
    series->append(set);
    max = std::max(max, m_drawnData[i]);
    anyLegend = anyLegend || !legends.value(i).isEmpty();
  }
  series->setBarWidth(0.6);
  chart->addSeries(series);

  auto* x = new QBarCategoryAxis();
  QStringList cats;
  for (int i = 0; i < m_numPoints; ++i)
    cats << (m_labels[i].isEmpty() ? QString::number(i + 1) : m_labels[i]);
  x->append(cats);
  x->setLabelsFont(ScaledFont(kFontUseLabels));
  x->setGridLineVisible(false);
  // Short labels at a large size: shown whole rather than cut to "P...".
  x->setTruncateLabels(false);
  auto* y = new QValueAxis();
  // A tenth of headroom above the tallest bar: 100 gives 0 to 110 before rounding to nice numbers.
  // With no positive value the axis runs to 1, so its range is not empty.
  y->setRange(0, max > 0 ? max * 1.1 : 1.0);
  y->applyNiceNumbers();
  y->setLabelFormat(QStringLiteral("%g"));
  y->setLabelsFont(ScaledFont(kFontUseAxes));
  y->setTruncateLabels(false);
  // The axes and the series must belong to the chart before they can be attached to each other.
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);

  chart->legend()->setVisible(anyLegend);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(ScaledFont(kFontUseLegend));
  // The legend entries of the empty sets would be confusing; hide markers without text.
  const auto markers = chart->legend()->markers(series);
  for (int i = 0; i < markers.size(); ++i) markers[i]->setVisible(!legends.value(i).isEmpty());
}

// Takes the title off the top of the area, then the legend off the right, and fits the pie with
// its labels into what is left. The painter gets its state back on both ways out.
void GraphControl::PaintPie(QPainter* p, const QRectF& area) const {
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  QRectF r = area.adjusted(4, 4, -4, -4);
  const QColor text = palette().color(QPalette::WindowText);

  if (!m_title.isEmpty()) {
    p->setFont(ScaledFont(kFontUseTitle));
    p->setPen(text);
    const QRectF t(r.left(), r.top(), r.width(), QFontMetricsF(p->font()).height() * 1.4);
    p->drawText(t, Qt::AlignCenter, m_title);
    r.setTop(t.bottom());
  }
  const QStringList& legends = LegendTexts();
  bool anyLegend = false;
  for (const QString& s : legends) anyLegend = anyLegend || !s.isEmpty();
  if (anyLegend) {
    p->setFont(ScaledFont(kFontUseLegend));
    const QFontMetricsF fm(p->font());
    qreal w = 0;
    for (const QString& s : legends) w = std::max(w, fm.horizontalAdvance(s));
    const qreal box = fm.height() * 0.8;
    const qreal legendW = w + box + 12;
    // Centres a block of one line per point. A point without a legend text is skipped but keeps
    // its line, so the other entries do not move up.
    qreal y = r.center().y() - m_numPoints * fm.height() * 1.3 / 2;
    for (int i = 0; i < m_numPoints; ++i, y += fm.height() * 1.3) {
      if (legends.value(i).isEmpty()) continue;
      const QRectF b(r.right() - legendW, y + (fm.height() - box) / 2, box, box);
      p->fillRect(b, PointColor(i));
      p->setPen(Qt::black);
      p->drawRect(b);
      p->setPen(text);
      p->drawText(QPointF(b.right() + 6, y + fm.ascent()), legends.value(i));
    }
    r.setRight(r.right() - legendW - 8);
  }

  double total = 0;
  // Negative values count as zero, here and in the spans, so the slices still add up to a full
  // circle.
  for (double v : m_drawnData) total += std::max(0.0, v);
  // Room for the slice labels around the pie.
  p->setFont(ScaledFont(kFontUseLabels));
  const QFontMetricsF fm(p->font());
  qreal labelW = 0;
  for (int i = 0; i < m_numPoints; ++i)
    labelW = std::max(labelW, fm.horizontalAdvance(m_labels[i] + QStringLiteral(" 100%")));
  // The widest label with a percentage gets room on both sides, but at most a quarter of the width
  // each, which leaves half for the pie.
  const qreal marginX = std::min(labelW + 4, r.width() / 4);
  const qreal marginY = fm.height() * 1.2;
  const QRectF space = r.adjusted(marginX, marginY, -marginX, -marginY);
  qreal w = space.width();
  // The disc is half as high as it is wide and its side wall a tenth of the width. If that is too
  // tall, the three shrink together: in a space of 300 by 90, 150 + 30 is twice too much, so w, h
  // and depth become 150, 75 and 15.
  qreal h = w * 0.5;
  qreal depth = w * 0.1;
  if (h + depth > space.height()) {
    const qreal k = space.height() / (h + depth);
    w *= k;
    h *= k;
    depth *= k;
  }
  const QRectF top(space.center().x() - w / 2, space.center().y() - (h + depth) / 2, w, h);
  if (total <= 0 || w <= 4) {
    // Nothing to divide: a plain grey disc that says so, not a slice of any colour.
    const QColor grey = PaletteColor(kPaletteLightGrey);
    p->setPen(Qt::NoPen);
    // From the bottom layer up, the lowest one darker as an edge; the disc drawn last covers the
    // inside of the wall.
    for (int d = static_cast<int>(depth); d >= 1; --d) {
      p->setBrush(grey.darker(d == static_cast<int>(depth) ? 220 : 160));
      p->drawEllipse(top.translated(0, d));
    }
    p->setPen(QPen(Qt::black, 1));
    p->setBrush(grey);
    p->drawEllipse(top);
    p->setPen(text);
    p->drawText(top, Qt::AlignCenter, Text(IDS_GRAPH_NO_DATA));
    p->restore();
    return;
  }

  // Slices counter-clockwise from twelve o'clock; the side wall first, layer by layer.
  QVector<double> start(m_numPoints), span(m_numPoints);
  // Qt measures angles counter-clockwise from three o'clock, so 90 is the top. Values 60, 25 and
  // 15 span 216, 90 and 54 degrees and start at 90, 306 and 396.
  double a = 90;
  for (int i = 0; i < m_numPoints; ++i) {
    start[i] = a;
    span[i] = 360.0 * std::max(0.0, m_drawnData[i]) / total;
    a += span[i];
  }
  p->setPen(Qt::NoPen);
  for (int d = static_cast<int>(depth); d >= 1; --d) {
    for (int i = 0; i < m_numPoints; ++i) {
      if (span[i] <= 0) continue;
      p->setBrush(PointColor(i).darker(d == static_cast<int>(depth) ? 220 : 160));
      // drawPie takes sixteenths of a degree: 216 degrees are passed as 3456.
      p->drawPie(top.translated(0, d), qRound(start[i] * 16), qRound(span[i] * 16));
    }
  }
  p->setPen(QPen(Qt::black, 1));
  for (int i = 0; i < m_numPoints; ++i) {
    if (span[i] <= 0) continue;
    p->setBrush(PointColor(i));
    p->drawPie(top, qRound(start[i] * 16), qRound(span[i] * 16));
  }
  p->setPen(text);
  for (int i = 0; i < m_numPoints; ++i) {
    if (span[i] <= 0) continue;
    QString label = m_labels[i];
    if (m_style == kGraphStylePercent) {
      // Each share is rounded by itself, so the labels need not add up to 100: three equal values
      // read 33% each.
      const QString pct = QString::number(qRound(100.0 * m_drawnData[i] / total)) + '%';
      label = label.isEmpty() ? pct : label + ' ' + pct;
    }
    if (label.isEmpty()) continue;
    // The label sits just outside the middle of its slice. Sine is subtracted because y grows
    // downwards, and labels of the lower half move down by the depth to clear the side wall. On
    // the left half the text ends at its point instead of starting there. A slice from 90 to 306
    // has its middle at 198 degrees, so its label goes to the lower left.
    const double mid = qDegreesToRadians(start[i] + span[i] / 2);
    const qreal cx = top.center().x() + std::cos(mid) * (w / 2 + 4);
    qreal cy = top.center().y() - std::sin(mid) * (h / 2 + 4);
    if (std::sin(mid) < 0) cy += depth;
    const qreal tw = fm.horizontalAdvance(label);
    const qreal tx = std::cos(mid) >= 0 ? cx : cx - tw;
    const qreal ty = std::sin(mid) >= 0 ? cy - fm.descent() : cy + fm.ascent();
    p->drawText(QPointF(tx, ty), label);
  }
  p->restore();
}

void GraphControl::Render(QPainter* painter, const QRectF& rect) {
  if (m_dirty) Redraw();
  if (m_type == kGraphTypePie3D) {
    painter->fillRect(rect, Qt::white);
    PaintPie(painter, rect);
    return;
  }
  // The screen's chart is lent to the painter at the target size and then gets its old size back.
  const QSizeF old = m_chart->size();
  m_chart->resize(rect.size());
  m_chart->scene()->render(painter, rect, QRectF(QPointF(0, 0), rect.size()));
  m_chart->resize(old);
}

void GraphControl::RenderForPrint(QPainter* painter, const QRect& rect) {
  // Must come before m_printing is set, as Redraw builds the screen's chart, which would otherwise
  // get the paper's fonts and legends.
  if (m_dirty) Redraw();
  // The graph is laid out at 96 dpi and scaled up: at 600 dpi the scale is 6.25, so a section 3750
  // pixels wide is laid out 600 wide.
  const qreal scale = painter->device()->logicalDpiX() / kPrintLayoutDpi;
  const QRectF layout(QPointF(0, 0), QSizeF(rect.size()) / scale);
  m_printing = true;
  painter->save();
  painter->translate(rect.topLeft());
  painter->scale(scale, scale);
  if (m_type == kGraphTypePie3D) {
    PaintPie(painter, layout);
  } else {
    // A chart of its own in a scene of its own: nothing of the screen's chart shows.
    QGraphicsScene scene;
    auto* chart = new QChart();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The scene takes over the chart and deletes it at the end of the block.
    scene.addItem(chart);
    FillBarChart(chart);
    chart->resize(layout.size());
    // No event loop runs before the rendering, so the layout is worked out now.
    chart->layout()->activate();
    scene.render(painter, layout, layout);
  }
  painter->restore();
  // Left set, it would give the screen the paper's fonts and legends.
  m_printing = false;
}

void GraphControl::Print() {
  CGraphPrintout printout(PrintName(), {this});
  PrintWithDialog(this, printout);
}

void GraphControl::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts when the left button is released inside the control; dragging off it first
  // cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Event(kClick);
  QWidget::mouseReleaseEvent(event);
}

void GraphControl::paintEvent(QPaintEvent*) {
  if (m_type != kGraphTypePie3D) return;
  QPainter p(this);
  PaintPie(&p, rect());
}

void GraphControl::resizeEvent(QResizeEvent*) {
  m_view->setGeometry(rect());
  // Fonts and margins depend on whether the graph is small, so the bars are rebuilt when the
  // height crosses that limit, and not before a first chart exists.
  if (m_type != kGraphTypePie3D && !m_chart->series().isEmpty() && IsSmall() != m_builtSmall)
    BuildBarChart();
}

bool GraphControl::IsSmall() const { return height() < kSmallHeight; }

void GraphControl::showEvent(QShowEvent* event) {
  if (m_dirty) Redraw();
  QWidget::showEvent(event);
}

CGraphPrintout::CGraphPrintout(QString dayName, QVector<GraphControl*> graphs)
    : m_dayName(std::move(dayName)), m_graphs(std::move(graphs)) {}

int CGraphPrintout::Paginate(QPaintDevice*, const QSize& body) {
  // PaintPage measures by this size, so Paginate has to run first. However many graphs there are,
  // they share one page.
  m_body = body;
  return 1;
}

void CGraphPrintout::PaintPage(QPainter& painter, int) {
  QPaintDevice* device = painter.device();
  // Half an inch of margin at the device's resolution.
  const int mx = device->logicalDpiX() / 2;
  const int my = device->logicalDpiY() / 2;
  QFont heading(QStringLiteral("Sans Serif"));
  heading.setBold(true);
  // Points to device pixels in whole numbers: 14 * 600 / 72 gives 116 at 600 dpi.
  heading.setPixelSize(kHeadingPoints * device->logicalDpiY() / 72);
  const QFontMetrics fm(heading, device);
  const QRect line(mx, my / 2, m_body.width() - 2 * mx, fm.height());
  painter.setFont(heading);
  painter.setPen(Qt::black);
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   fm.elidedText(m_dayName, Qt::ElideMiddle, line.width()));
  if (m_graphs.isEmpty()) return;
  // The sections share the rest of the page, one above the other, with a gap between.
  const int top = line.bottom() + fm.height();
  const int gap = my / 2;
  const int n = static_cast<int>(m_graphs.size());
  // What remains below the heading, less the bottom margin and the gaps, is divided evenly. With a
  // body 6600 high, a margin of 300, top at 400 and a gap of 150, two graphs get (6600 - 300 - 400
  // - 150) / 2 = 2875 each.
  const int height = (m_body.height() - my - top - (n - 1) * gap) / n;
  for (int i = 0; i < n; ++i) {
    const QRect section(mx, top + i * (height + gap), m_body.width() - 2 * mx, height);
    m_graphs[i]->RenderForPrint(&painter, section);
  }
}
