#pragma once
// CDesirableWeightDlg: the desirable weight calculator.
#include <cstdint>

#include "dialog/ui/template_dialog.h"

class CProfile;
class QWidget;

// Normal weight for a height, sex and age group (dialog 101). OK stores the three inputs
// in "Recommended Weight".
class CDesirableWeightDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CDesirableWeightDlg(CProfile& profile, QWidget* owner = nullptr);

  void accept() override;

 private:
  CProfile& m_profile;
  void OnSpin(const QString& event);
  void ShowHeight();
  void ShowWeightRange();

  uint16_t m_height = 68;
  int16_t m_ageGroup = 0;  // non-zero: 19 to 34 years
  int16_t m_sex = 0;       // 1: female
};

// Desirable weight (dialog 101), modal.
void RunDesirableWeightDialog(CProfile& profile, QWidget* owner);
