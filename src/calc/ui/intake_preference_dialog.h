#pragma once
// CIntakePreferenceDlg: the nutrient intake preference dialog, the preferred low and high
// of each nutrient.
#include <array>

#include "calc/intake_preference.h"
#include "dialog/ui/template_dialog.h"

class CIntakeTargets;
class CProfile;
class QWidget;

// The preferred daily range of each analysed nutrient, with suggestions around the
// recommended intake ("Use RDA" per row). OK stores the ranges and makes them the
// application's preferred ranges, set against the suggestions it showed.
class CIntakePreferenceDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CIntakePreferenceDlg(CProfile& profile, CIntakeTargets& targets, QWidget* owner);

  void accept() override;

 private:
  CProfile& m_profile;
  CIntakeTargets& m_targets;
  void Suggest();
  void UseRda(int row);
  void ShowRow(int row);

  std::array<int16_t, kNutrientCount> m_from{};
  std::array<int16_t, kNutrientCount> m_to{};
  CNutrients m_recommended;
  CNutrients m_suggestedLow;
  CNutrients m_suggestedHigh;
};

// Nutrient intake preference (dialog 137), modal; true on OK.
bool RunIntakePreferenceDialog(CProfile& profile, CIntakeTargets& targets, QWidget* owner);

// Sets targets to the person's recommended intake and brings the stored preferred ranges
// that came from the recommended intake to the new one; with ask, the ranges the user
// typed are asked about once (owner's message box), else they stay. Nothing while the
// person is not yet confirmed.
void FollowPersonIntake(CProfile& profile, CIntakeTargets& targets, QWidget* owner, bool ask);

// Where no preference is stored yet, the ranges suggested around the person's intake,
// stored as set against it.
void StoreSuggestedPreference(CProfile& profile, CIntakeTargets& targets);
