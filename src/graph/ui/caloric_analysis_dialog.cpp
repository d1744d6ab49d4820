/*
 * Sets up two graphs from one set of nutrient values, a pie of the calorie shares and bars of the
 * grams, in a frameless window that closes on a key or a click. The constructor feeds the graphs
 * through their properties, where the order counts, since assigning data or a label moves a graph
 * on to its next point. Printing takes both graphs and the name they carry.
 */
#include "graph/ui/caloric_analysis_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "base/ui/file_name.h"
#include "base/ui/string_text.h"
#include "day/day_file.h"
#include "food/number_text.h"
#include "graph/ui/graph_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {}  // namespace

CCaloricAnalysisDlg::CCaloricAnalysisDlg(QWidget* owner, const CNutrients& values,
                                         const QString& sourceName)
    : CTemplateDialog(IDD_CALORIC_ANALYSIS, owner), m_values(values) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  GraphControl* share = ControlAs<GraphControl>(IDC_GRAPHFATPERCENT);
  GraphControl* grams = ControlAs<GraphControl>(IDC_GRAPHDAYINFO);
  if (!share || !grams) return;

  share->SetProperty(kGraphTitle,
                     QString::fromStdString(WholeToText(values[kEnergy])) + Text(IDS_CALORIES));
  // Each assignment fills the current point and steps on, so protein, carbohydrate and fat land in
  // points 1 to 3. Cutting the graph to three points below keeps them.
  for (int percent :
       {values.PercentFromProtein(), values.PercentFromCarbohydrate(), values.PercentFromFat()})
    share->SetProperty(kGraphData, static_cast<double>(percent));
  // The properties set after this mark the graph as changed again, so it is redrawn when it is
  // shown.
  share->SetProperty(kDrawMode, kDrawModeRedraw);
  share->SetProperty(kGraphType, kGraphTypePie3D);
  share->SetProperty(kGraphStyle, kGraphStylePercent);
  share->SetProperty(kNumPoints, 3);

  grams->SetProperty(kGraphTitle, Text(IDS_NUTRIENTS_FROM) + sourceName);
  grams->SetProperty(kGraphType, kGraphTypeBar);
  grams->SetProperty(kNumPoints, 3);
  // The font use selects which texts the next font size applies to: 200 doubles the point labels
  // and leaves the title alone.
  grams->SetProperty(kFontUse, kFontUseLabels);
  grams->SetProperty(kFontSize, 200);
  // Three labels on three points bring the graph back to point 1, where the data loop below has to
  // start.
  for (int label : {IDS_GRAPH_PROTEIN, IDS_GRAPH_CARBOHYDRATE, IDS_GRAPH_FAT})
    grams->SetProperty(kLabelText, Text(label));
  // Reals, so grams beyond 16 bits are graphed at their full value.
  for (int n : {kProtein, kCarbohydrate, kTotalFat})
    grams->SetProperty(kGraphData, static_cast<double>(values[n]));

  // On paper the pie names its slices, as the bars do on screen.
  QStringList shares;
  for (int n : {kProtein, kCarbohydrate, kTotalFat}) shares << Text(kNutrientNameBase + n);
  share->SetPrintLegends(shares);
  SetPrintName(Text(IDS_NUTRIENTS_FROM) + sourceName);
  for (GraphControl* g : {share, grams}) {
    // The graphs touch the window's edges; keep them inside its border.
    g->setGeometry(g->geometry().intersected(rect().adjusted(1, 1, -1, -1)));
    connect(g, &GraphControl::Event, this, [this](const QString& name) {
      if (name == kClick) reject();
    });
  }
}

CCaloricAnalysisDlg* CCaloricAnalysisDlg::ForDayFile(QWidget* owner, CPersonalFoods& personal,
                                                     const QString& fileName) {
  // The name's own bytes, so a name that is not UTF-8 is found too.
  return new CCaloricAnalysisDlg(
      owner, DayTotalsOfFile(personal, EncodeFileName(fileName).toStdString()), fileName);
}

void CCaloricAnalysisDlg::SetPrintName(const QString& name) {
  for (int id : {IDC_GRAPHFATPERCENT, IDC_GRAPHDAYINFO}) {
    if (GraphControl* g = ControlAs<GraphControl>(id)) g->SetPrintName(name);
  }
}

void CCaloricAnalysisDlg::PrintGraphs(EPrintWay way) {
  GraphControl* share = ControlAs<GraphControl>(IDC_GRAPHFATPERCENT);
  GraphControl* grams = ControlAs<GraphControl>(IDC_GRAPHDAYINFO);
  if (!share || !grams) return;
  // The bars take the upper half of the page and the pie the lower. SetPrintName gives both graphs
  // the same name, so either one could supply the heading.
  CGraphPrintout printout(share->PrintName(), {grams, share});
  RunPrintout(this, printout, way);
}

void CCaloricAnalysisDlg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const std::pair<int, EPrintWay> items[] = {{IDS_PRINT_PREVIEW_ITEM, EPrintWay::kPreview},
                                             {IDS_EXPORT_PDF_ACTION, EPrintWay::kPdf},
                                             {IDS_PRINT_ITEM, EPrintWay::kPrint}};
  for (const auto& [text, way] : items) {
    // A structured binding cannot be captured by a lambda before C++20, so a plain copy is.
    const EPrintWay w = way;
    connect(menu.addAction(Text(text)), &QAction::triggered, this, [this, w] { PrintGraphs(w); });
  }
  // Blocks until the menu closes, so the menu and its actions can live on the stack.
  menu.exec(event->globalPos());
}

void CCaloricAnalysisDlg::showEvent(QShowEvent* event) {
  // Placed at the owner window's top left, never centred.
  QDialog::showEvent(event);
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // Comes after the base call, which may place the dialog itself. Without an owner the window goes
  // to the screen's origin.
  move(owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0));
}

void CCaloricAnalysisDlg::keyPressEvent(QKeyEvent* event) {
  // Letters, digits, Enter and Space carry text and close the window; arrows, function keys and a
  // lone Shift carry none and go on to the base class.
  if (!event->text().isEmpty() || event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  CTemplateDialog::keyPressEvent(event);
}

void CCaloricAnalysisDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    reject();
    return;
  }
  CTemplateDialog::mousePressEvent(event);
}

void CCaloricAnalysisDlg::paintEvent(QPaintEvent* event) {
  CTemplateDialog::paintEvent(event);
  // The thin border of a window without a caption.
  QPainter p(this);
  p.setPen(Qt::black);
  // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size, so the
  // rectangle is made smaller to keep them visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
