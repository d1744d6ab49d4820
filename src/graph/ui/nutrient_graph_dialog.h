#pragma once
// CNutrientGraphDlg: the nutrient graph dialog, one nutrient across the meals of the day.
#include "day/meal.h"
#include "dialog/ui/template_dialog.h"
#include "food/nutrients.h"

class CProfile;
class QComboBox;

// Nutrient graph (dialog 118): how one nutrient of the day divides among the six meals.
// The chosen nutrient is kept in the profile when the user confirms with OK.
class CNutrientGraphDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  // The choice is kept in profile; dayName heads the printout.
  CNutrientGraphDlg(CProfile& profile, QWidget* owner, const CNutrients (&mealTotals)[kMealCount],
                    const QString& dayName = QString());

  int CurrentNutrient() const { return m_nutrient; }
  // The stored choice: a value outside 0 to 9 becomes Energy.
  static int StoredNutrient(const CProfile& profile);

  void accept() override;

 private:
  void SetTitle();
  void SetMealData();
  void OnSelectionChange(int index);

  CProfile& m_profile;
  CNutrients m_mealTotals[kMealCount];
  int16_t m_nutrient = kEnergy;
  QComboBox* m_list = nullptr;
};
