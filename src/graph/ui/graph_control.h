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
#include "graph/ui/control_interface.h"

class QChart;
class QChartView;
class QPainter;

// The graph's properties, set by name with SetProperty. Each assignment to a per-point
// property fills the current point and moves on; after the last point the cursor returns
// to point 1.
inline constexpr QLatin1StringView kGraphTitle{"GraphTitle"};  // text above the plot
inline constexpr QLatin1StringView kNumPoints{"NumPoints"};    // default 5; cursor to point 1
inline constexpr QLatin1StringView kGraphType{"GraphType"};
inline constexpr QLatin1StringView kGraphStyle{"GraphStyle"};
inline constexpr QLatin1StringView kLabelText{"LabelText"};    // per point
inline constexpr QLatin1StringView kLegendText{"LegendText"};  // per point
inline constexpr QLatin1StringView kGraphData{"GraphData"};    // per point, a real
inline constexpr QLatin1StringView kColorData{"ColorData"};    // per point, a kPalette index
inline constexpr QLatin1StringView kThisPoint{"ThisPoint"};    // the cursor, 1 to NumPoints
inline constexpr QLatin1StringView kDataReset{"DataReset"};    // cursor to point 1 too
inline constexpr QLatin1StringView kDrawMode{"DrawMode"};
inline constexpr QLatin1StringView kPrintStyle{"PrintStyle"};
inline constexpr QLatin1StringView kFontUse{"FontUse"};    // the text that kFontSize scales
inline constexpr QLatin1StringView kFontSize{"FontSize"};  // percent of the normal size

// kGraphType; bars are the default.
inline constexpr int kGraphTypePie3D = 2;
inline constexpr int kGraphTypeBar = 3;
// kGraphStyle of a pie: each slice labelled with its percentage.
inline constexpr int kGraphStylePercent = 4;

// kColorData: the standard 16-colour palette.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteBlue = 1;
inline constexpr int kPaletteGreen = 2;
inline constexpr int kPaletteCyan = 3;
inline constexpr int kPaletteRed = 4;
inline constexpr int kPaletteMagenta = 5;
inline constexpr int kPaletteBrown = 6;
inline constexpr int kPaletteLightGrey = 7;
inline constexpr int kPaletteGrey = 8;
inline constexpr int kPaletteLightBlue = 9;
inline constexpr int kPaletteLightGreen = 10;
inline constexpr int kPaletteLightCyan = 11;
inline constexpr int kPaletteLightRed = 12;
inline constexpr int kPaletteLightMagenta = 13;
inline constexpr int kPaletteYellow = 14;
inline constexpr int kPaletteWhite = 15;
inline constexpr int kPaletteSize = 16;

// kDataReset: what it clears.
inline constexpr int kDataResetValues = 1;
inline constexpr int kDataResetColors = 2;
inline constexpr int kDataResetLabels = 4;
inline constexpr int kDataResetLegends = 5;
inline constexpr int kDataResetAll = 9;

// kDrawMode: redraw now, or print through the print dialog.
inline constexpr int kDrawModeRedraw = 3;
inline constexpr int kDrawModePrint = 5;

// kPrintStyle, set before kDrawModePrint.
inline constexpr int kPrintStyleMono = 0;
inline constexpr int kPrintStyleColor = 1;

// kFontUse: the title, the axes, the point labels, the legend, or all four.
inline constexpr int kFontUseTitle = 0;
inline constexpr int kFontUseAxes = 1;
inline constexpr int kFontUseLabels = 2;
inline constexpr int kFontUseLegend = 3;
inline constexpr int kFontUseAll = 4;

// A graph drawn with Qt Charts (bars) or by itself (the three-dimensional pie). A click on
// the graph sends kClick.
class GraphControl : public QWidget {
  Q_OBJECT
 public:
  explicit GraphControl(QWidget* parent = nullptr);
  ~GraphControl() override;

  // False for an unknown name or a value of the wrong type or out of range (an unknown
  // name stops a debug build).
  bool SetProperty(QAnyStringView name, const QVariant& value);
  // The names of the assignments refused so far.
  const QStringList& RefusedProperties() const { return m_refused.Names(); }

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
  // kClick.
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
  int m_type = kGraphTypeBar;
  int m_style = 0;
  int m_thisPoint = 1;
  QVector<double> m_data;
  QStringList m_labels;
  QStringList m_legends;
  QVector<int> m_colors;  // -1: not set
  int m_printStyle = kPrintStyleMono;
  int m_fontUse = kFontUseTitle;
  int m_fontPercent[kFontUseAll] = {100, 100, 100, 100};  // by kFontUse

  QStringList m_printLegends;
  QString m_printName;
  // While painting on paper: fonts in pixels of the print layout, larger than on screen.
  bool m_printing = false;

  CRefusedProperties m_refused{"GraphControl"};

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
