#pragma once
// CCaloricExpenditureDlg: the caloric expenditure calculator and the favorite activity.
#include "calc/caloric_expenditure.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class QWidget;

// Calories that one of the 130 activities spends for a weight and a duration, and how
// often it must be repeated to lose a pound. "Set Favorite Activity" stores the favourite
// at once; OK stores weight, duration and activity.
class CCaloricExpenditureDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CCaloricExpenditureDlg(CProfile& profile, QWidget* owner);

  void accept() override;

 private:
  CProfile& m_profile;
  void OnSpin(uint16_t* value, uint16_t lo, uint16_t hi, int textId, const QString& event);
  void Recompute();

  uint16_t m_weight = kCalExpCurrentWeight.def;
  uint16_t m_duration = kCalExpDuration.def;
  int m_activity = -1;  // -1: no selection
  int32_t m_calories = 0;
};

// Caloric expenditure (dialog 260), modal; true on OK.
bool RunCaloricExpenditureDialog(CProfile& profile, QWidget* owner);
