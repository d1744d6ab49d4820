#pragma once
// CAboutYouDlg: the one person every calculator is for, asked once at the first start and
// kept in the Options menu.
#include "base/units.h"
#include "calc/person.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class CSpinField;
class QWidget;

// Sex, age or birth date, height, weight, goal weight with a weekly rate or a goal date,
// activity level, units, energy unit and reference values (dialog 142), with the energy
// that keeps the weight and the goal's target below. Lengths and weights show in the chosen
// units and take any unit typed. OK stores the person, confirmed; Cancel stores nothing.
class CAboutYouDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  // A person not yet confirmed is shown in the units of newUnits (the locale's).
  CAboutYouDlg(CProfile& profile, EUnitSystem newUnits, QWidget* owner);

  // The person as the fields show it.
  SPerson Person() const;

  void accept() override;

 private:
  void MakeFields();
  void ShowTarget();
  void OnUnits(EUnitSystem units);
  void OnAgeEdited();
  bool AgeIsDate() const;
  void EnableGoalFields();

  CProfile& m_profile;
  SPerson m_person;
  CDate m_today;
  CSpinField* m_age = nullptr;
  CSpinField* m_height = nullptr;
  CSpinField* m_weight = nullptr;
  CSpinField* m_goal = nullptr;
  CSpinField* m_rate = nullptr;
  CSpinField* m_activity = nullptr;
};

// The units of the system locale: metric unless it measures in U.S. or imperial units.
EUnitSystem LocaleUnitSystem();

// About you, modal; true when confirmed with OK.
bool RunAboutYouDialog(CProfile& profile, QWidget* owner);
