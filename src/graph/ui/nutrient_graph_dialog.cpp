/*
 * Shows how one nutrient divides among the meals as a pie, and keeps the list, title and graph in
 * step. The constructor copies the totals and loads the graph through named properties; a new
 * selection repeats the title and data steps and then asks for a redraw. Per-point properties
 * share one moving cursor, so each pass has to assign one value for every meal. The choice reaches
 * the profile only in accept().
 */
#include "graph/ui/nutrient_graph_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <algorithm>

#include "base/profile_keys.h"
#include "base/ui/string_text.h"
#include "graph/ui/graph_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {}  // namespace

int CNutrientGraphDlg::StoredNutrient(const CProfile& profile) {
  const int v = ReadProfileInt(kVelGraphNutrient, profile);
  // The count itself is already out of range: with nutrients 0 to 9, a stored 10 gives Energy.
  return v < 0 || v >= kNutrientCount ? kEnergy : v;
}

CNutrientGraphDlg::CNutrientGraphDlg(CProfile& profile, QWidget* owner,
                                     const CNutrients (&mealTotals)[kMealCount],
                                     const QString& dayName)
    : CTemplateDialog(IDD_NUTRIENT_GRAPH, owner), m_profile(profile) {
  std::copy(std::begin(mealTotals), std::end(mealTotals), std::begin(m_mealTotals));
  if (owner) SetCentreOver(owner->window());

  m_list = ControlAs<QComboBox>(IDC_NUTRIENT_LIST);
  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPH);
  if (!m_list || !graph) return;
  for (int i = 0; i < kNutrientCount; ++i) m_list->addItem(Text(kNutrientNameBase + i));
  m_nutrient = static_cast<int16_t>(StoredNutrient(m_profile));
  m_list->setCurrentIndex(m_nutrient);

  graph->SetPrintName(dayName);
  graph->SetProperty(kGraphType, kGraphTypePie3D);
  graph->SetProperty(kNumPoints, kMealCount);
  SetTitle();
  graph->SetProperty(kDataReset, kDataResetValues);
  // NumPoints is set before this, so six texts fill points 1 to 6 and return the cursor to 1 for
  // the data.
  for (int m = 0; m < kMealCount; ++m) graph->SetProperty(kLegendText, Text(kMealTitleBase + m));
  SetMealData();

  // Connected after setCurrentIndex(), so the initial selection doesn't run OnSelectionChange().
  connect(m_list, &QComboBox::currentIndexChanged, this, &CNutrientGraphDlg::OnSelectionChange);
  if (auto* print = Button(IDC_GRAPH_PRINT)) {
    connect(print, &QAbstractButton::clicked, this, [graph] {
      graph->SetProperty(kPrintStyle, kPrintStyleColor);
      graph->SetProperty(kDrawMode, kDrawModePrint);
    });
  }
  if (auto* preview = Button(IDC_GRAPH_PREVIEW)) {
    connect(preview, &QAbstractButton::clicked, this, [this, graph] {
      CGraphPrintout printout(graph->PrintName(), {graph});
      PreviewPrintout(this, printout);
    });
  }
}

void CNutrientGraphDlg::SetTitle() {
  ControlAs<GraphControl>(IDC_GRAPH)->SetProperty(
      kGraphTitle, m_list->itemText(m_nutrient) + Text(IDS_PERCENTAGE_FROM_EACH_MEAL));
}

void CNutrientGraphDlg::SetMealData() {
  // Reals, so a total beyond 16 bits is graphed at its full value.
  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPH);
  double sum = 0;
  for (const CNutrients& total : m_mealTotals) {
    graph->SetProperty(kGraphData, static_cast<double>(total[m_nutrient]));
    // Negative totals don't reduce the whole: 30, -10 and 10 sum to 40, giving labels of 75% and
    // 25%.
    sum += std::max<double>(0, total[m_nutrient]);
  }
  // Each slice says the share that the title announces; the legend names the meals.
  for (const CNutrients& total : m_mealTotals) {
    const double v = total[m_nutrient];
    // A positive v makes sum positive too, so there is no division by zero. Other meals still get
    // an empty text, which moves the cursor on.
    graph->SetProperty(kLabelText,
                       v > 0 ? QString::number(qRound(100 * v / sum)) + '%' : QString());
  }
}

void CNutrientGraphDlg::OnSelectionChange(int index) {
  // The combo box reports -1 when nothing is selected.
  if (index < 0 || index >= kNutrientCount) return;
  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPH);
  graph->SetProperty(kDataReset, kDataResetValues);
  m_nutrient = static_cast<int16_t>(index);
  SetTitle();
  SetMealData();
  graph->SetProperty(kDrawMode, kDrawModeRedraw);
}

void CNutrientGraphDlg::accept() {
  WriteProfileInt(kVelGraphNutrient, m_nutrient, m_profile);
  CTemplateDialog::accept();
}
