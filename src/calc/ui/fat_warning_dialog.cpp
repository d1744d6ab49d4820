/*
 * Lets the user step a fat percentage between 0 and kFatWarningPercentMax, and on OK writes it to
 * the profile and to the shared level object.
 */
#include "calc/ui/fat_warning_dialog.h"

#include "base/profile_keys.h"
#include "calc/fat_warning_percent.h"
#include "calc/stored_range.h"
#include "food/nutrients.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"

CFatWarningDlg::CFatWarningDlg(CProfile& profile, CFatWarningLevel& level, QWidget* owner)
    : CTemplateDialog(IDD_FAT_WARNING, owner), m_profile(profile), m_level(level) {
  if (!IsValid()) return;
  SpinControl* spin = ControlAs<SpinControl>(IDC_SPINFAT);
  spin->SetProperty(kSpinDelay, 50);
  connect(spin, &SpinControl::Event, this, &CFatWarningDlg::OnSpin);
  // The stored number is held to the same limits as the spin button, so stepping starts from
  // within the range.
  m_percent = ClampStored(ReadProfileInt(kFatWarningPercent, m_profile), 0, kFatWarningPercentMax);
  ShowPercent();
}

void CFatWarningDlg::OnSpin(const QString& event) {
  if (SpinStep(&m_percent, event == kSpinUp, 0, kFatWarningPercentMax)) ShowPercent();
}

void CFatWarningDlg::ShowPercent() { SetItemText(IDC_FAT_PERCENT, QString::number(m_percent)); }

void CFatWarningDlg::accept() {
  WriteProfileInt(kFatWarningPercent, m_percent, m_profile);
  // The level belongs to the caller and is held by reference, so it must outlive the dialog.
  // Cancelling leaves both it and the profile untouched.
  m_level.Set(m_percent);
  CTemplateDialog::accept();
}

void RunFatWarningDialog(CProfile& profile, CFatWarningLevel& level, QWidget* owner) {
  CFatWarningDlg dlg(profile, level, owner);
  dlg.exec();
}
