#pragma once
// CCaloricNeedDlg: the caloric need calculator and the recommended intake it sets.
#include <optional>

#include "calc/person.h"
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class CSpinField;
class QWidget;

// Age, weight and activity level set with spin buttons or typed; the caloric need and the
// recommended intake follow at once. OK stores the three values. With the current
// reference values (dialog 141) height and sex are asked for and stored too. Once the
// profile holds a person, the dialog shows the person (the classic "ideal weight" is the
// goal weight, the current weight the weight itself) in the person's units, and OK gives
// the person what was changed.
class CCaloricNeedDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CCaloricNeedDlg(CProfile& profile, QWidget* owner);

  SCaloricNeed Values() const;

  void accept() override;

 private:
  void ShowResults();
  void ShowCurrentResults();

  CProfile& m_profile;
  std::optional<SPerson> m_person;
  EUnitSystem m_units = EUnitSystem::kUs;
  EEnergyUnit m_energy = EEnergyUnit::kKcal;
  EReferenceValues m_reference = EReferenceValues::kClassic;
  CSpinField* m_age = nullptr;
  CSpinField* m_weight = nullptr;
  CSpinField* m_activity = nullptr;
  CSpinField* m_height = nullptr;  // the current values only
  ESex m_sex = ESex::kMale;
  ESex m_shownSex = ESex::kMale;
};

// Caloric need (dialog 103), modal; true when confirmed with OK.
bool RunCaloricNeedDialog(CProfile& profile, QWidget* owner);

// The recommended intake of profile; shows the caloric need dialog until the user's data
// are stored.
CNutrients GetRecommendedIntake(CProfile& profile, QWidget* owner);
