#pragma once
// CWeightControlPlanDlg: the weight control plan dialog, a projection from saved days.
#include <QRect>
#include <cstdint>
#include <optional>

#include "base/profile_keys.h"
#include "calc/person.h"
#include "calc/reference_values.h"
#include "calc/weight_plan.h"
#include "calc/weight_plan_print.h"
#include "dialog/ui/template_dialog.h"

class CPersonalFoods;
class CPrinterFont;
class CSpinField;
class CProfile;
class QListWidget;
class CProfile;
class QWidget;

// The weight control plan (dialog 111): saved days make a plan whose average intake,
// set against the calories that keep the current weight, projects the weight to come.
// "&Done" stores weight, activity and days (and gives the person a weight or activity
// changed here); the plan itself lives only while it is open. Weights show in the person's
// units.
class CWeightControlPlanDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  // The plan's day files are totalled with personal; its printout is in font.
  CWeightControlPlanDlg(CProfile& profile, CPersonalFoods& personal, CPrinterFont& font,
                        QWidget* owner = nullptr);

  void accept() override;

  // What "&Print Plan" prints: the plan's files read again, and the values shown.
  SPlanPrintout Printout() const;

 private:
  CProfile& m_profile;
  CPersonalFoods& m_personal;
  CPrinterFont& m_font;
  void OnAdd();
  void OnRemove();
  void OnPrint();
  void OnPreview();
  void OnGraph();
  void OnBodyChanged();
  void OnDaysChanged();
  void UpdatePlan(const QString& fileName, bool adding);
  void ShowMaintenance();
  void ShowProjection();
  void ShowProjectedWeight();
  CWeightPlan::SProjection Projection() const;

  QListWidget* m_plan = nullptr;
  QListWidget* m_dayFiles = nullptr;

  uint16_t m_weight = kPlanCurrentWeight.def;
  uint16_t m_activity = kPlanActivityLevel.def;
  uint16_t m_days = kPlanDays.def;
  uint16_t m_maintenance = 0;
  CWeightPlan m_planTotals;  // m_planTotal and m_dayCount
  CNutrients m_dayValues;
  CWeightPlan::SProjection m_projection{};
  EReferenceValues m_reference = EReferenceValues::kClassic;
  QRect m_projectedGeometry;  // the projected weight's own place
  // The person, once the profile holds one: the weight and activity are the person's.
  std::optional<SPerson> m_person;
  bool m_metric = false;
  CSpinField* m_weightField = nullptr;
  CSpinField* m_activityField = nullptr;
  CSpinField* m_daysField = nullptr;
};

// The weight control plan (command ID_TOOLS_WEIGHT_PLAN), modal, owned by owner.
void RunWeightControlPlan(CProfile& profile, CPersonalFoods& personal, CPrinterFont& font,
                          QWidget* owner);
