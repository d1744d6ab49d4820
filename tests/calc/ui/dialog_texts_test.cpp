/*
 * Opens the eight calculator dialogs on three sets of stored values and checks with ClippedTexts()
 * that no text is cut off by its control. Values go into the profile first and the dialogs are
 * constructed afterwards, since they take their starting values from it. The three sets run one
 * after another on the same profile, so a key that a later set leaves out keeps its earlier value.
 * No dialog is accepted, so none of them writes its values back between the sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/profile.h"
#include "calc/ui/bmi_dialog.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/cholesterol_dialog.h"
#include "calc/ui/desirable_weight_dialog.h"
#include "calc/ui/fat_warning_dialog.h"
#include "calc/ui/intake_preference_dialog.h"
#include "calc/ui/weight_plan_dialog.h"
#include "support/clipped_texts.h"
#include "support/temp_dir.h"

namespace {

// One integer profile entry to be written before the dialogs are made.
struct SStored {
  const char* section;
  const char* key;
  int value;
};

// The calculators opened on each profile: every text they fill in fits its control.
void ExpectAllTextsWhole(const char* name, std::initializer_list<SStored> stored) {
  CProfile& p = CProfile::Instance();
  for (const SStored& s : stored) p.WriteInt(s.section, s.key, s.value);
  // Factories rather than finished dialogs, so that each one is constructed after the profile is
  // filled and is gone before the next is made.
  const std::function<CTemplateDialog*()> dialogs[] = {
      [] { return new CDesirableWeightDlg(nullptr); },
      [] { return new CCaloricNeedDlg(nullptr); },
      [] { return new CFatWarningDlg(nullptr); },
      [] { return new CIntakePreferenceDlg(nullptr); },
      [] { return new CBmiDlg(nullptr); },
      [] { return new CCaloricExpenditureDlg(nullptr); },
      [] { return new CCholesterolDlg(nullptr); },
      [] { return new CWeightControlPlanDlg(nullptr); },
  };
  for (const auto& make : dialogs) {
    // The dialogs have no parent, so this pointer is their only owner.
    std::unique_ptr<CTemplateDialog> dlg(make());
    // A failure here leaves this function only: the remaining dialogs of the set are skipped, but
    // the calling test goes on with its next set.
    ASSERT_TRUE(dlg->IsValid());
    EXPECT_EQ(ClippedTexts(*dlg), QStringList())
        << name << ": " << dlg->windowTitle().toStdString();
  }
}

}  // namespace

TEST(CalculatorTexts, FitTheirControlsAtTheDefaultsAndAtTheBounds) {
  // Even the fresh set stores a caloric need. Without one the constructor of CIntakePreferenceDlg
  // first runs the caloric need dialog modally, and nothing in this test would answer it.
  ExpectAllTextsWhole("fresh",
                      {{"Caloric Need", "Age", 40}, {"Caloric Need", "Ideal Weight", 180}});
  // The values are picked for their effect, not all for their size: weight 400 at height 48 gives
  // the largest BMI, and TC 500 with HDL 1 the largest ratio.
  ExpectAllTextsWhole("high", {{"Caloric Need", "Age", 20},
                               {"Caloric Need", "Weight", 300},
                               {"Caloric Need", "Ideal Weight", 300},
                               {"Caloric Need", "Activity", 10},
                               {"Recommended Weight", "Height", 80},
                               {"Recommended Weight", "Age", 1},
                               {"BMI", "Weight", 400},
                               {"BMI", "Height", 48},
                               {"CalExp", "Current Weight", 300},
                               {"CalExp", "Duration", 180},
                               {"CalExp", "Activity", 1},
                               {"Cholesterol Profile", "Sex", 1},
                               {"Cholesterol Profile", "Age Group", 4},
                               {"Cholesterol Profile", "TC", 500},
                               {"Cholesterol Profile", "LDL", 500},
                               {"Cholesterol Profile", "HDL", 1},
                               {"Cholesterol Profile", "TRI", 500},
                               {"Weight Control Plan", "Current Weight", 400},
                               {"Weight Control Plan", "Activity Level", 10},
                               {"Weight Control Plan", "Days", 365}});
  // The opposite ends: weight 50 at height 85, TC 1 with HDL 500. Sex, age group and the
  // "Recommended Weight" age are not listed and stay as the high set stored them.
  ExpectAllTextsWhole("low", {{"Caloric Need", "Age", 65},
                              {"Caloric Need", "Weight", 100},
                              {"Caloric Need", "Ideal Weight", 100},
                              {"Caloric Need", "Activity", 1},
                              {"Recommended Weight", "Height", 57},
                              {"BMI", "Weight", 50},
                              {"BMI", "Height", 85},
                              {"CalExp", "Current Weight", 100},
                              {"CalExp", "Duration", 10},
                              {"CalExp", "Activity", 129},
                              {"Cholesterol Profile", "TC", 1},
                              {"Cholesterol Profile", "LDL", 1},
                              {"Cholesterol Profile", "HDL", 500},
                              {"Cholesterol Profile", "TRI", 1},
                              {"Weight Control Plan", "Current Weight", 100},
                              {"Weight Control Plan", "Activity Level", 1},
                              {"Weight Control Plan", "Days", 7}});
}
