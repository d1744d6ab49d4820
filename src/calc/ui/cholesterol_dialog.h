#pragma once
// CCholesterolDlg: the cholesterol profile calculator.
#include "calc/cholesterol_profile.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class QWidget;

// Four blood lipid values with their classifications and bar graphs against the reference
// values of the same sex and age group, and the heart disease risk of TC / HDL.
// "&Save" stores everything.
class CCholesterolDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CCholesterolDlg(CProfile& profile, QWidget* owner);

  const SCholesterolProfile& Values() const { return m_values; }

  void accept() override;

 private:
  CProfile& m_profile;
  void ShowValue(ELipid lipid);
  void ShowClass(ELipid lipid);
  void UpdateGraph(ELipid lipid);
  void UpdateGraphsAndRisk();
  void ShowRisk();
  void OnSpin(ELipid lipid, const QString& event);
  void OnAgeGroup(int index);
  void OnSex(int16_t sex);
  void OnEstimate();

  SCholesterolProfile m_values;
};

// Cholesterol profile (dialog 102), modal.
void RunCholesterolProfileDialog(CProfile& profile, QWidget* owner);
