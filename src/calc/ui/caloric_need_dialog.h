#pragma once
// CCaloricNeedDlg: the caloric need calculator and the recommended intake it sets.
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class QWidget;

// Age, weight and activity level set with spin buttons; the caloric need and the
// recommended intake follow at once. OK stores the three values. With the current
// reference values (dialog 141) height and sex are asked for and stored too.
class CCaloricNeedDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CCaloricNeedDlg(CProfile& profile, QWidget* owner);

  SCaloricNeed Values() const { return {m_age, m_weight, m_activity}; }

  void accept() override;

 private:
  CProfile& m_profile;
  void OnSpin(uint16_t* value, uint16_t lo, uint16_t hi, int textId, const QString& event);
  void ShowValue(int textId, uint16_t value);
  void ShowResults();
  void ShowCurrentResults();
  void ShowHeight();

  uint16_t m_age = kCaloricNeedAge.def;
  uint16_t m_weight = kCaloricNeedWeight.def;
  uint16_t m_activity = kCaloricNeedActivity.def;
  EReferenceValues m_reference = EReferenceValues::kClassic;
  SBodyData m_body;  // sex and height of the current values
};

// Caloric need (dialog 103), modal; true when confirmed with OK.
bool RunCaloricNeedDialog(CProfile& profile, QWidget* owner);

// The recommended intake of profile; shows the caloric need dialog until the user's data
// are stored.
CNutrients GetRecommendedIntake(CProfile& profile, QWidget* owner);
