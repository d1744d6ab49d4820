#pragma once
// CFatWarningDlg: the fat warning level dialog.
#include <cstdint>

#include "dialog/ui/template_dialog.h"

class QWidget;

// The percentage of energy from fat above which the planner warns (dialog 116). OK
// stores it and makes it the application's level.
class CFatWarningDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  explicit CFatWarningDlg(QWidget* owner = nullptr);

  void accept() override;

 private:
  void OnSpin(const QString& event);
  void ShowPercent();

  uint16_t m_percent = 30;
};

// Fat warning level (dialog 116), modal; sets the application's level on OK.
void RunFatWarningDialog(QWidget* owner);
