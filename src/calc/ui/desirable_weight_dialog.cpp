/*
 * Works out a weight range from a height, an age group and a sex, and shows it again after each
 * input. The three inputs live in members that the constructor reads from the profile; the spin
 * button and the radio buttons change them and then call ShowWeightRange. Only accept writes them
 * back.
 */
#include "calc/ui/desirable_weight_dialog.h"

#include <QAbstractButton>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/desirable_weight.h"
#include "calc/reference_values.h"
#include "calc/stored_range.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"

CDesirableWeightDlg::CDesirableWeightDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(IDD_DESIRABLE_WEIGHT, owner), m_profile(profile) {
  // The spin control and the radio buttons are used below without null checks, so construction
  // stops here when the dialog is not valid.
  if (!IsValid()) return;
  // Brings a stored height into the same limits that OnSpin steps within.
  m_height = ClampStored(ReadProfileInt(kRecommendedWeightHeight, profile), kDesirableHeightMin,
                         kDesirableHeightMax);
  ShowHeight();
  m_sex = ReadProfileInt(kRecommendedWeightSex, profile);
  CheckRadioButton(m_sex == 1 ? IDC_FEMALE : IDC_MALE);
  m_ageGroup = ReadProfileInt(kRecommendedWeightAge, profile);
  CheckRadioButton(m_ageGroup != 0 ? IDC_AGE_19_34 : IDC_AGE_OVER_34);

  SpinControl* spin = ControlAs<SpinControl>(IDC_SPINHEIGHT);
  spin->SetProperty(kSpinDelay, 150);
  spin->SetProperty(kSpinOrientation, kSpinOrientationHorizontal);
  spin->SetProperty(kSpinForeColor, QColor(255, 0, 255));
  spin->SetProperty(kSpinBorderThickness, 1);
  spin->SetProperty(kSpinTdThickness, 2);
  connect(spin, &SpinControl::Event, this, &CDesirableWeightDlg::OnSpin);

  const struct {
    int id;
    int16_t* member;
    int16_t value;
  } radios[] = {{IDC_AGE_19_34, &m_ageGroup, 1},
                {IDC_AGE_OVER_34, &m_ageGroup, 0},
                {IDC_MALE, &m_sex, 0},
                {IDC_FEMALE, &m_sex, 1}};
  // Each entry is captured by value because the array ends with the constructor. The member
  // pointer copied with it stays good, as it points into the dialog that is also the connection's
  // context.
  for (const auto& r : radios) {
    connect(Button(r.id), &QAbstractButton::clicked, this, [this, r] {
      *r.member = r.value;
      ShowWeightRange();
    });
  }
  // Needed even if the user touches nothing: it fills in the first range and sets whether the
  // radio buttons are enabled.
  ShowWeightRange();
}

void CDesirableWeightDlg::OnSpin(const QString& event) {
  if (SpinStep(&m_height, event == kSpinUp, kDesirableHeightMin, kDesirableHeightMax)) ShowHeight();
  ShowWeightRange();
}

void CDesirableWeightDlg::ShowHeight() {
  SetItemText(IDC_HEIGHT_TEXT, QString::fromStdString(DesirableHeightText(m_height)));
}

void CDesirableWeightDlg::ShowWeightRange() {
  // Current: a normal BMI for the height, whatever the age and sex; classic: the table.
  const bool current = ReadReferenceValues(m_profile) == EReferenceValues::kCurrent;
  // Disabled buttons keep their choice, and m_ageGroup and m_sex keep the values read, so OK
  // writes them back unchanged in this mode.
  for (int id : {IDC_AGE_19_34, IDC_AGE_OVER_34, IDC_MALE, IDC_FEMALE})
    Button(id)->setEnabled(!current);
  const SWeightRange r = current ? DesirableWeightRangeFromBmi(m_height)
                                 : DesirableWeightRange(m_height, m_ageGroup != 0, m_sex == 1);
  SetItemText(IDC_WEIGHT_RANGE, QString::fromStdString(WeightRangeText(r)));
}

void CDesirableWeightDlg::accept() {
  WriteProfileInt(kRecommendedWeightHeight, m_height, m_profile);
  WriteProfileInt(kRecommendedWeightAge, m_ageGroup, m_profile);
  WriteProfileInt(kRecommendedWeightSex, m_sex, m_profile);
  CTemplateDialog::accept();
}

void RunDesirableWeightDialog(CProfile& profile, QWidget* owner) {
  CDesirableWeightDlg dlg(profile, owner);
  dlg.exec();
}
