/*
 * Shows four blood lipid values with their class texts, a bar graph each and a heart risk text,
 * all drawn from one m_values struct. The constructor reads that struct from the profile and fills
 * the controls, and only then connects the handlers. Each handler changes m_values first and then
 * redraws the parts that depend on the change. Nothing reaches the profile until accept writes the
 * whole struct, so closing the dialog any other way drops the edits.
 */
#include "calc/ui/cholesterol_dialog.h"

#include <QAbstractButton>
#include <QComboBox>

#include "base/profile.h"
#include "base/ui/string_text.h"
#include "calc/reference_values.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {

constexpr ELipid kLipids[] = {kTc, kLdl, kHdl, kTri};
constexpr const char* kAgeGroups[kAgeGroupCount] = {"20 - 29", "30 - 39", "40 - 49", "50 - 59",
                                                    "60+"};
// One label per graph point, in the order UpdateGraph sends the data: reference levels 0, 1 and 2,
// then the user's own value. The colour arrays follow the same order, so all of them must be
// changed together.
constexpr int kPointLabels[] = {IDS_GRAPH_BOTTOM, IDS_GRAPH_MIDDLE, IDS_GRAPH_TOP, IDS_GRAPH_YOU};
// HDL is better high, so its low end is the red one.
constexpr int kColors[] = {kPaletteGreen, kPaletteGrey, kPaletteLightRed, kPaletteBlue};
constexpr int kHdlColors[] = {kPaletteLightRed, kPaletteGrey, kPaletteGreen, kPaletteBlue};

}  // namespace

CCholesterolDlg::CCholesterolDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(IDD_CHOLESTEROL, owner), m_profile(profile) {
  if (owner) SetCentreOver(owner->window());
  m_values = ReadCholesterolProfile(m_profile);
  auto* ages = ControlAs<QComboBox>(IDC_CHOL_AGE_GROUP);
  if (ages) {
    for (const char* a : kAgeGroups) ages->addItem(QString::fromLatin1(a));
    // The stored age group is used directly as the index into kAgeGroups. It is selected before
    // currentIndexChanged is connected, so filling the box does not run OnAgeGroup.
    ages->setCurrentIndex(m_values.ageGroup);
  }
  CheckRadioButton(m_values.sex == 1 ? IDC_CHOL_FEMALE : IDC_CHOL_MALE);
  for (ELipid l : {kTc, kHdl, kLdl, kTri}) {
    ShowValue(l);
    ShowClass(l);
  }
  UpdateGraphsAndRisk();
  for (ELipid l : kLipids) {
    if (SpinControl* s = ControlAs<SpinControl>(IDC_SPIN1 + l)) {
      s->SetProperty(kSpinDelay, 5);
      // The lipid is captured by value, because the loop variable is gone by the time the spin
      // button fires.
      connect(s, &SpinControl::Event, this, [this, l](const QString& e) { OnSpin(l, e); });
    }
  }
  if (ages) {
    connect(ages, &QComboBox::currentIndexChanged, this, &CCholesterolDlg::OnAgeGroup);
  }
  if (QAbstractButton* b = Button(IDC_CHOL_MALE)) {
    connect(b, &QAbstractButton::clicked, this, [this] { OnSex(0); });
  }
  if (QAbstractButton* b = Button(IDC_CHOL_FEMALE)) {
    connect(b, &QAbstractButton::clicked, this, [this] { OnSex(1); });
  }
  if (QAbstractButton* b = Button(IDC_CHOL_ESTIMATE)) {
    connect(b, &QAbstractButton::clicked, this, &CCholesterolDlg::OnEstimate);
  }
}

void CCholesterolDlg::ShowValue(ELipid l) {
  SetItemText(IDC_CHOL_VALUE1 + l, QString::fromStdString(LipidValueText(l, m_values.value[l])));
}

void CCholesterolDlg::ShowClass(ELipid l) {
  // The reference setting is read from the profile on each call. The current classification takes
  // no age group, the classic one does.
  const int id = ReadReferenceValues(m_profile) == EReferenceValues::kCurrent
                     ? CholesterolClassIdCurrent(l, m_values.value[l])
                     : CholesterolClassId(l, m_values.value[l], m_values.ageGroup);
  // An id of 0 means there is no class to show, so the text is cleared rather than looked up.
  SetItemText(IDC_CHOL_CLASS1 + l, id == 0 ? QString() : Text(id));
}

void CCholesterolDlg::UpdateGraph(ELipid l) {
  GraphControl* g = ControlAs<GraphControl>(IDC_GRAPH1 + l);
  if (!g) return;
  g->SetProperty(kNumPoints, 4);
  // Colours, labels and values are each sent one at a time by setting the same property
  // repeatedly, so it is their order that ties them to a point. The redraw is requested last, once
  // all four points are in.
  for (int c : l == kHdl ? kHdlColors : kColors) g->SetProperty(kColorData, c);
  for (int label : kPointLabels) {
    g->SetProperty(kLabelText, Text(label));
  }
  for (int level = 0; level < 3; ++level) {
    g->SetProperty(kGraphData, static_cast<double>(CholesterolReference(l, m_values.sex, level,
                                                                        m_values.ageGroup)));
  }
  // An estimate below 1 has no bar.
  const bool none = l == kLdl && LdlIsEstimateBelowOne(m_values.value[l]);
  g->SetProperty(kGraphData, none ? 0.0 : static_cast<double>(m_values.value[l]));
  g->SetProperty(kDrawMode, kDrawModeRedraw);
}

void CCholesterolDlg::UpdateGraphsAndRisk() {
  for (ELipid l : kLipids) UpdateGraph(l);
  ShowRisk();
}

void CCholesterolDlg::ShowRisk() {
  const uint16_t ratio = CholesterolRatio(m_values.value[kTc], m_values.value[kHdl]);
  SetItemText(IDC_CHOL_RISK, Text(HeartRiskId(ratio, m_values.sex)));
}

void CCholesterolDlg::OnSpin(ELipid l, const QString& event) {
  const bool up = event == kSpinUp;
  if (!up && event != kSpinDown) return;
  // A false result means there is nothing to show again, so the redraw is skipped.
  if (!CholesterolSpin(&m_values, l, up)) return;
  ShowValue(l);
  ShowClass(l);
  UpdateGraph(l);
  ShowRisk();
}

void CCholesterolDlg::OnAgeGroup(int index) {
  // Qt reports index -1 when a combo box has no selection; letting it through would turn it into
  // 65535 in the uint16_t.
  if (index < 0 || index == m_values.ageGroup) return;
  m_values.ageGroup = static_cast<uint16_t>(index);
  UpdateGraphsAndRisk();
  ShowClass(kTc);
  ShowClass(kLdl);
}

void CCholesterolDlg::OnSex(int16_t sex) {
  if (m_values.sex == sex) return;
  m_values.sex = sex;
  // The class texts can stay as they are: ShowClass does not use the sex, while the reference bars
  // and the risk do.
  UpdateGraphsAndRisk();
}

void CCholesterolDlg::OnEstimate() {
  m_values.value[kLdl] =
      EstimateLdl(m_values.value[kTc], m_values.value[kHdl], m_values.value[kTri]);
  ShowValue(kLdl);
  ShowClass(kLdl);
  // The risk needs no update, since its ratio is taken from kTc and kHdl and the estimate changes
  // only kLdl.
  UpdateGraph(kLdl);
}

void CCholesterolDlg::accept() {
  WriteCholesterolProfile(m_profile, m_values);
  CTemplateDialog::accept();
}

void RunCholesterolProfileDialog(CProfile& profile, QWidget* owner) {
  CCholesterolDlg dlg(profile, owner);
  dlg.exec();
}
