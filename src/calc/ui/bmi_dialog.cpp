#include "calc/ui/bmi_dialog.h"

#include <QAbstractButton>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/string_text.h"
#include "calc/body_mass_index.h"
#include "calc/desirable_weight.h"
#include "calc/reference_values.h"
#include "calc/stored_range.h"
#include "food/number_text.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

CBmiDlg::CBmiDlg(QWidget* owner) : CTemplateDialog(IDD_BMI, owner) {
  if (!IsValid()) return;
  // Over the main window, also when a day window asked for it.
  if (owner) SetCentreOver(owner->window());
  const CProfile& profile = CProfile::Instance();
  m_reference = ReadReferenceValues(profile);
  m_weight = ClampStored(ReadProfileInt(kBmiWeight, profile), kBmiWeightMin, kBmiWeightMax);
  ShowWeight();
  m_height = ClampStored(ReadProfileInt(kBmiHeight, profile), kBmiHeightMin, kBmiHeightMax);
  ShowHeight();
  m_sex = ReadProfileInt(kBmiSex, profile);
  CheckRadioButton(m_sex != 0 ? IDC_MALE : IDC_FEMALE);
  Recompute();

  for (int id : {IDC_SPINWEIGHT, IDC_SPINHEIGHT}) {
    ControlAs<SpinControl>(id)->SetProperty(QStringLiteral("Delay"), 50);
    ControlAs<SpinControl>(id)->SetProperty(QStringLiteral("ForeColor"), QColor(255, 0, 255));
  }
  connect(ControlAs<SpinControl>(IDC_SPINWEIGHT), &SpinControl::Event, this,
          &CBmiDlg::OnWeightSpin);
  connect(ControlAs<SpinControl>(IDC_SPINHEIGHT), &SpinControl::Event, this,
          &CBmiDlg::OnHeightSpin);

  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPHBMI);
  if (m_reference == EReferenceValues::kCurrent) {
    // Where the WHO classes normal, overweight and obese begin, then the index.
    const QString labels[] = {Text(IDS_BMI_LABEL_NORMAL), Text(IDS_BMI_LABEL_OVERWEIGHT),
                              Text(IDS_BMI_LABEL_OBESE), Text(IDS_GRAPH_YOU)};
    graph->SetProperty(QStringLiteral("NumPoints"), 4);
    for (const QString& text : labels) graph->SetProperty(QStringLiteral("LabelText"), text);
    for (const QString& text : labels) graph->SetProperty(QStringLiteral("LegendText"), text);
    for (int color : {10, 14, 12, 1}) graph->SetProperty(QStringLiteral("ColorData"), color);
  } else {
    graph->SetProperty(QStringLiteral("NumPoints"), 3);
    for (int text : {IDS_GRAPH_AVERAGE, IDS_GRAPH_OBESE, IDS_GRAPH_YOU})
      graph->SetProperty(QStringLiteral("LabelText"), Text(text));
    for (int text : {IDS_GRAPH_AVERAGE, IDS_GRAPH_OBESE, IDS_GRAPH_YOU})
      graph->SetProperty(QStringLiteral("LegendText"), Text(text));
    for (int color : {1, 8, 4}) graph->SetProperty(QStringLiteral("ColorData"), color);
  }
  graph->SetProperty(QStringLiteral("DrawMode"), 3);

  connect(Button(IDC_MALE), &QAbstractButton::clicked, this, [this] {
    m_sex = 1;
    UpdateGraph();
  });
  connect(Button(IDC_FEMALE), &QAbstractButton::clicked, this, [this] {
    m_sex = 0;
    UpdateGraph();
  });
  connect(Button(IDC_BMI_PRINT), &QAbstractButton::clicked, this, [this] {
    ControlAs<GraphControl>(IDC_GRAPHBMI)->SetProperty(QStringLiteral("PrintStyle"), 1);
    ControlAs<GraphControl>(IDC_GRAPHBMI)->SetProperty(QStringLiteral("DrawMode"), 5);
  });
}

void CBmiDlg::OnWeightSpin(const QString& event) {
  if (SpinStep(&m_weight, event == QLatin1String("SPINUP"), kBmiWeightMin, kBmiWeightMax,
               kBmiWeightStep)) {
    ShowWeight();
    Recompute();
  }
}

void CBmiDlg::OnHeightSpin(const QString& event) {
  if (SpinStep(&m_height, event == QLatin1String("SPINUP"), kBmiHeightMin, kBmiHeightMax)) {
    ShowHeight();
    Recompute();
  }
}

void CBmiDlg::ShowWeight() { SetItemText(IDC_BMI_WEIGHT_TEXT, QString::number(m_weight)); }

void CBmiDlg::ShowHeight() {
  SetItemText(IDC_HEIGHT_TEXT, QString::fromStdString(InchesToText(m_height)));
}

void CBmiDlg::Recompute() {
  m_index = BodyMassIndex(m_weight, m_height);
  SetItemText(IDC_BMI_VALUE, QString::fromStdString(BodyMassIndexText(m_index)));
  SetItemText(IDC_BMI_NOTE, QString::fromStdString(BmiClassText(BmiClass(m_index))));
  UpdateGraph();
}

void CBmiDlg::UpdateGraph() {
  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPHBMI);
  graph->SetProperty(QStringLiteral("DataReset"), 1);
  if (m_reference == EReferenceValues::kCurrent) {
    for (float v : kBmiCurrentBars)
      graph->SetProperty(QStringLiteral("GraphData"), static_cast<double>(v));
    graph->SetProperty(QStringLiteral("GraphData"), static_cast<double>(m_index));
  } else {
    for (float v : {BmiAverage(m_sex), BmiObese(m_sex), m_index})
      graph->SetProperty(QStringLiteral("GraphData"), static_cast<double>(v));
  }
  graph->SetProperty(QStringLiteral("DrawMode"), 3);
}

void CBmiDlg::accept() {
  CProfile& profile = CProfile::Instance();
  WriteProfileInt(kBmiWeight, m_weight, profile);
  WriteProfileInt(kBmiHeight, m_height, profile);
  CTemplateDialog::accept();
}

void RunBodyMassIndexDialog(QWidget* owner) {
  CBmiDlg dlg(owner);
  dlg.exec();
}
