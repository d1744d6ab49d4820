#pragma once
// GraphControl: the graph control of the dialogs (bars, lines, pies over Qt Charts), set
// through named properties with values as its dialogs expect.
#include <QColor>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include "base/ui/printout.h"

class QChart;
class QChartView;
class QPainter;

// A graph whose properties are set by name, drawn with Qt Charts (bars) or by itself
// (the three-dimensional pie). Properties:
//   "GraphTitle"   text above the plot
//   "NumPoints"    number of points (default 5); resets the point cursor
//   "GraphType"    2 three-dimensional pie, 3 bar graph (default)
//   "GraphStyle"   4 on a pie: each slice labelled with its percentage
//   "LabelText", "LegendText", "GraphData", "ColorData"   per point: each assignment
//                  fills the current point and moves on; after the last point the
//                  cursor returns to point 1
//   "ThisPoint"    moves the cursor to a point (1 to NumPoints)
//   "ColorData"    index into the standard 16-colour palette (1 blue, 2 green, 4 red,
//                  8 grey, 12 light red, ...)
//   "DataReset"    1 values, 2 colours, 4 labels, 5 legend, 9 all; the cursor returns to 1
//   "DrawMode"     3 redraws now, 5 prints (through the print dialog)
//   "PrintStyle"   1 colour printing, 0 monochrome
//   "FontUse"      selects the text that "FontSize" scales: 0 title, 1 axis titles,
//                  2 point labels, 3 legend, 4 all
//   "FontSize"     percent of the normal size (100)
// A click on the graph sends "CLICK".
class GraphControl : public QWidget {
  Q_OBJECT
 public:
  explicit GraphControl(QWidget* parent = nullptr);
  ~GraphControl() override;

  // False for an unknown name or a value of the wrong type.
  bool SetProperty(const QString& name, const QVariant& value);

  // Index 0 to 15 of the standard palette; other indices give black.
  static QColor PaletteColor(int index);

  // What the graph holds (after the last assignments; not necessarily drawn yet).
  QString Title() const { return m_title; }
  int NumPoints() const { return m_numPoints; }
  int GraphType() const { return m_type; }
  int GraphStyle() const { return m_style; }
  int ThisPoint() const { return m_thisPoint; }
  const QVector<double>& Data() const { return m_data; }
  const QStringList& Labels() const { return m_labels; }
  const QStringList& Legends() const { return m_legends; }
  const QVector<int>& Colors() const { return m_colors; }
  int PrintStyle() const { return m_printStyle; }
  int FontPercent(int use) const;

  // The values on screen, as last drawn (DrawMode 3 or the first show).
  const QVector<double>& DrawnData() const { return m_drawnData; }
  QChart* Chart() const { return m_chart; }

  // Draws the graph as it is now into rect (screen, image or printer).
  void Render(QPainter* painter, const QRectF& rect);

  // Draws the graph into rect on a printer or PDF page: laid out as on a screen of the
  // section's size in inches and scaled to the device, so its texts keep their sizes in
  // points; a graph without legend texts uses its print legend.
  void RenderForPrint(QPainter* painter, const QRect& rect);
  // The legend shown on paper where the graph has none on screen.
  void SetPrintLegends(const QStringList& legends) { m_printLegends = legends; }
  // The name in the page header and heading of the graph's printout.
  void SetPrintName(const QString& name) { m_printName = name; }
  QString PrintName() const { return m_printName.isEmpty() ? m_title : m_printName; }

  // Prints as "DrawMode" 5 does: the print dialog, then the graph on its own page.
  void Print();

  QSize sizeHint() const override { return {240, 180}; }

 signals:
  void Event(const QString& name);

 protected:
  void mouseReleaseEvent(class QMouseEvent* event) override;
  void paintEvent(class QPaintEvent* event) override;
  void resizeEvent(class QResizeEvent* event) override;
  void showEvent(class QShowEvent* event) override;

 private:
  void Redraw();
  void BuildBarChart();
  // The bars, axes and legend of the graph into chart.
  void FillBarChart(QChart* chart);
  void PaintPie(QPainter* p, const QRectF& rect) const;
  void Resize(int numPoints);
  void Advance();
  QColor PointColor(int i) const;
  // The legend texts in use: on paper the print legend where the screen has none.
  const QStringList& LegendTexts() const;
  QFont ScaledFont(int use) const;
  // Graphs below this height in pixels get smaller fonts and no margins.
  static constexpr int kSmallHeight = 150;
  bool IsSmall() const;
  bool m_builtSmall = false;
  QMarginsF m_layoutMargins;

  QString m_title;
  int m_numPoints = 0;
  int m_type = 3;
  int m_style = 0;
  int m_thisPoint = 1;
  QVector<double> m_data;
  QStringList m_labels;
  QStringList m_legends;
  QVector<int> m_colors;  // -1: not set
  int m_printStyle = 0;
  int m_fontUse = 0;
  int m_fontPercent[4] = {100, 100, 100, 100};

  QStringList m_printLegends;
  QString m_printName;
  // While painting on paper: fonts in pixels of the print layout, larger than on screen.
  bool m_printing = false;

  bool m_dirty = true;
  QVector<double> m_drawnData;
  QChart* m_chart = nullptr;
  QChartView* m_view = nullptr;
};

// Graphs on one page: the day's name as a heading, then each graph filling its own
// section of the page, drawn at the printer's resolution with its labels and legend.
class CGraphPrintout : public CPrintout {
 public:
  CGraphPrintout(QString dayName, QVector<GraphControl*> graphs);

  QString DocName() const override { return m_dayName; }
  int Paginate(QPaintDevice* device, const QSize& body) override;
  void PaintPage(QPainter& painter, int page) override;

 private:
  QString m_dayName;
  QVector<GraphControl*> m_graphs;
  QSize m_body;
};
