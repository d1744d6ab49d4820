/*
 * Computes a body mass index from a weight and a height set with spin controls, and graphs it
 * beside reference values. Each spin event goes through SpinStep, and a changed value is shown and
 * passed to Recompute, which updates m_index, its texts and the graph. The constructor fixes the
 * graph's points, labels and colours by the reference values in use; UpdateGraph later sends only
 * numbers, in the same order. Weight and height reach the profile only on OK.
 */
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

CBmiDlg::CBmiDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(IDD_BMI, owner), m_profile(profile) {
  if (!IsValid()) return;
  // Over the main window, also when a day window asked for it.
  if (owner) SetCentreOver(owner->window());
  m_reference = ReadReferenceValues(profile);
  // Profile numbers are signed 16-bit: a stored -1 reads as 65535 and so becomes kBmiWeightMax,
  // not the minimum.
  m_weight = ClampStored(ReadProfileInt(kBmiWeight, profile), kBmiWeightMin, kBmiWeightMax);
  ShowWeight();
  m_height = ClampStored(ReadProfileInt(kBmiHeight, profile), kBmiHeightMin, kBmiHeightMax);
  ShowHeight();
  m_sex = ReadProfileInt(kBmiSex, profile);
  CheckRadioButton(m_sex != 0 ? IDC_MALE : IDC_FEMALE);
  // Weight, height, sex and reference must all be set by now. The values go to the graph before
  // its labels and colours, and the redraw further down shows them together.
  Recompute();

  for (int id : {IDC_SPINWEIGHT, IDC_SPINHEIGHT}) {
    ControlAs<SpinControl>(id)->SetProperty(kSpinDelay, 50);
    ControlAs<SpinControl>(id)->SetProperty(kSpinForeColor, QColor(255, 0, 255));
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
    // The count must match what UpdateGraph sends: the bars of kBmiCurrentBars and then the index.
    graph->SetProperty(kNumPoints, 4);
    // The same property is set once per point, so the order of the calls decides which point gets
    // which text. Legend and colours follow the same order.
    for (const QString& text : labels) graph->SetProperty(kLabelText, text);
    for (const QString& text : labels) graph->SetProperty(kLegendText, text);
    for (int color : {kPaletteLightGreen, kPaletteYellow, kPaletteLightRed, kPaletteBlue})
      graph->SetProperty(kColorData, color);
  } else {
    // Average, obese and the person's own index, in the order in which UpdateGraph sends them.
    graph->SetProperty(kNumPoints, 3);
    for (int text : {IDS_GRAPH_AVERAGE, IDS_GRAPH_OBESE, IDS_GRAPH_YOU})
      graph->SetProperty(kLabelText, Text(text));
    for (int text : {IDS_GRAPH_AVERAGE, IDS_GRAPH_OBESE, IDS_GRAPH_YOU})
      graph->SetProperty(kLegendText, Text(text));
    for (int color : {kPaletteBlue, kPaletteGrey, kPaletteRed})
      graph->SetProperty(kColorData, color);
  }
  graph->SetProperty(kDrawMode, kDrawModeRedraw);

  // The sex does not enter the index, only the average and obese values, so the graph alone is
  // updated.
  connect(Button(IDC_MALE), &QAbstractButton::clicked, this, [this] {
    m_sex = 1;
    UpdateGraph();
  });
  connect(Button(IDC_FEMALE), &QAbstractButton::clicked, this, [this] {
    m_sex = 0;
    UpdateGraph();
  });
  connect(Button(IDC_BMI_PRINT), &QAbstractButton::clicked, this, [this] {
    ControlAs<GraphControl>(IDC_GRAPHBMI)->SetProperty(kPrintStyle, kPrintStyleColor);
    ControlAs<GraphControl>(IDC_GRAPHBMI)->SetProperty(kDrawMode, kDrawModePrint);
  });
}

void CBmiDlg::OnWeightSpin(const QString& event) {
  // Any event other than kSpinUp counts as a step down. At a bound nothing changes, and the texts
  // and graph are left alone.
  if (SpinStep(&m_weight, event == kSpinUp, kBmiWeightMin, kBmiWeightMax, kBmiWeightStep)) {
    ShowWeight();
    Recompute();
  }
}

void CBmiDlg::OnHeightSpin(const QString& event) {
  if (SpinStep(&m_height, event == kSpinUp, kBmiHeightMin, kBmiHeightMax)) {
    ShowHeight();
    Recompute();
  }
}

void CBmiDlg::ShowWeight() { SetItemText(IDC_BMI_WEIGHT_TEXT, QString::number(m_weight)); }

void CBmiDlg::ShowHeight() {
  SetItemText(IDC_HEIGHT_TEXT, QString::fromStdString(InchesToText(m_height)));
}

// m_index has to be set first: the class text and UpdateGraph both read it.
void CBmiDlg::Recompute() {
  m_index = BodyMassIndex(m_weight, m_height);
  SetItemText(IDC_BMI_VALUE, QString::fromStdString(BodyMassIndexText(m_index)));
  SetItemText(IDC_BMI_NOTE, QString::fromStdString(BmiClassText(BmiClass(m_index))));
  UpdateGraph();
}

void CBmiDlg::UpdateGraph() {
  GraphControl* graph = ControlAs<GraphControl>(IDC_GRAPHBMI);
  // Clears the old values, since each kGraphData call below hands over one more. The labels and
  // colours from the constructor are not sent again.
  graph->SetProperty(kDataReset, kDataResetValues);
  if (m_reference == EReferenceValues::kCurrent) {
    for (float v : kBmiCurrentBars) graph->SetProperty(kGraphData, static_cast<double>(v));
    graph->SetProperty(kGraphData, static_cast<double>(m_index));
  } else {
    for (float v : {BmiAverage(m_sex), BmiObese(m_sex), m_index})
      graph->SetProperty(kGraphData, static_cast<double>(v));
  }
  graph->SetProperty(kDrawMode, kDrawModeRedraw);
}

// Nothing is checked here: the two values were clamped when read, and SpinStep keeps them in
// range.
void CBmiDlg::accept() {
  WriteProfileInt(kBmiWeight, m_weight, m_profile);
  WriteProfileInt(kBmiHeight, m_height, m_profile);
  CTemplateDialog::accept();
}

void RunBodyMassIndexDialog(CProfile& profile, QWidget* owner) {
  CBmiDlg dlg(profile, owner);
  dlg.exec();
}
