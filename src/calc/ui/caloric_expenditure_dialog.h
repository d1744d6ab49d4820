#pragma once
// CCaloricExpenditureDlg: the caloric expenditure calculator and the favorite activity.
#include <optional>

#include "calc/caloric_expenditure.h"
#include "calc/person.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class CSpinField;
class QWidget;

// Calories that one of the 130 activities spends for a weight and a duration, and how
// often it must be repeated to lose a pound. "Set Favorite Activity" stores the favourite
// at once; OK stores weight, duration and activity (and gives the person a weight
// changed here).
class CCaloricExpenditureDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CCaloricExpenditureDlg(CProfile& profile, QWidget* owner);

  void accept() override;

 private:
  CProfile& m_profile;
  void Recompute();

  // The person, once the profile holds one: the weight is the person's, in its units.
  std::optional<SPerson> m_person;
  EEnergyUnit m_energy = EEnergyUnit::kKcal;
  CSpinField* m_weight = nullptr;
  CSpinField* m_duration = nullptr;
  int m_activity = -1;  // -1: no selection
  int32_t m_calories = 0;
};

// Caloric expenditure (dialog 260), modal; true on OK.
bool RunCaloricExpenditureDialog(CProfile& profile, QWidget* owner);
