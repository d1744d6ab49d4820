#pragma once
// CFatWarningDlg: the fat warning level dialog.
#include <cstdint>

#include "dialog/ui/template_dialog.h"

class CFatWarningLevel;
class CProfile;
class QWidget;

// The percentage of energy from fat above which the planner warns (dialog 116). OK
// stores it and makes it the application's level.
class CFatWarningDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CFatWarningDlg(CProfile& profile, CFatWarningLevel& level, QWidget* owner = nullptr);

  void accept() override;

 private:
  CProfile& m_profile;
  CFatWarningLevel& m_level;
  void OnSpin(const QString& event);
  void ShowPercent();

  uint16_t m_percent = 30;
};

// Fat warning level (dialog 116), modal; sets the application's level on OK.
void RunFatWarningDialog(CProfile& profile, CFatWarningLevel& level, QWidget* owner);
