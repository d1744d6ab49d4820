/*
 * Checks that the calculator dialogs cut off none of their texts, with default values and with
 * values at the ends of the ranges. A helper stores a set of profile values, builds each dialog
 * from a list of factories and expects the search for clipped texts to find nothing. The test
 * calls it three times on the same profile, and a value from an earlier call stays until a later
 * one overwrites it, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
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

struct SStored {
  SProfileInt key;
  int value;
};

// The calculators opened on each profile: every text they fill in fits its control.
void ExpectAllTextsWhole(const char* name, std::initializer_list<SStored> stored) {
  CProfile& p = RunningSession().Profile();
  // Stored before the dialogs are built, which read them. Nothing is cleared first: cholesterol
  // sex 1 and age group 4 from the "high" call still hold during the "low" one.
  for (const SStored& s : stored) WriteProfileInt(s.key, s.value, p);
  const std::function<CTemplateDialog*()> dialogs[] = {
      [&p] { return new CDesirableWeightDlg(p, nullptr); },
      [&p] { return new CCaloricNeedDlg(p, nullptr); },
      [&p] { return new CFatWarningDlg(p, RunningSession().FatWarningLevel(), nullptr); },
      [&p] { return new CIntakePreferenceDlg(p, RunningSession().IntakeTargets(), nullptr); },
      [&p] { return new CBmiDlg(p, nullptr); },
      [&p] { return new CCaloricExpenditureDlg(p, nullptr); },
      [&p] { return new CCholesterolDlg(p, nullptr); },
      [&p] {
        return new CWeightControlPlanDlg(p, RunningSession().PersonalFoods(),
                                         RunningUiSession().PrinterFont(), nullptr);
      },
  };
  for (const auto& make : dialogs) {
    // Owns the new dialog for one round, so it is gone before the next one is built.
    std::unique_ptr<CTemplateDialog> dlg(make());
    ASSERT_TRUE(dlg->IsValid());
    // Comparing with an empty list makes a failure print the clipped texts themselves.
    EXPECT_EQ(ClippedTexts(*dlg), QStringList())
        << name << ": " << dlg->windowTitle().toStdString();
  }
}

}  // namespace

TEST(CalculatorTexts, FitTheirControlsAtTheDefaultsAndAtTheBounds) {
  // Even the fresh profile gets caloric need values, because the intake preference dialog runs the
  // caloric need dialog first when none is stored, and nothing here would answer it.
  ExpectAllTextsWhole("fresh", {{kCaloricNeedAge, 40}, {kCaloricNeedIdealWeight, 180}});
  // Not each value is a maximum; some are paired to push a result up. Weight 400 with height 48
  // gives a body mass index of about 122, and TC 500 over HDL 1 a very large ratio.
  ExpectAllTextsWhole("high", {{kCaloricNeedAge, 20},
                               {kCaloricNeedWeight, 300},
                               {kCaloricNeedIdealWeight, 300},
                               {kCaloricNeedActivity, 10},
                               {kRecommendedWeightHeight, 80},
                               {kRecommendedWeightAge, 1},
                               {kBmiWeight, 400},
                               {kBmiHeight, 48},
                               {kCalExpCurrentWeight, 300},
                               {kCalExpDuration, 180},
                               {kCalExpActivity, 1},
                               {kCholesterolSex, 1},
                               {kCholesterolAgeGroup, 4},
                               {kCholesterolTc, 500},
                               {kCholesterolLdl, 500},
                               {kCholesterolHdl, 1},
                               {kCholesterolTri, 500},
                               {kPlanCurrentWeight, 400},
                               {kPlanActivityLevel, 10},
                               {kPlanDays, 365}});
  // The opposite pairing: weight 50 with height 85 gives an index of about 4.9, and TC 1 over HDL
  // 500 a ratio near zero.
  ExpectAllTextsWhole("low", {{kCaloricNeedAge, 65},
                              {kCaloricNeedWeight, 100},
                              {kCaloricNeedIdealWeight, 100},
                              {kCaloricNeedActivity, 1},
                              {kRecommendedWeightHeight, 57},
                              {kBmiWeight, 50},
                              {kBmiHeight, 85},
                              {kCalExpCurrentWeight, 100},
                              {kCalExpDuration, 10},
                              {kCalExpActivity, 129},
                              {kCholesterolTc, 1},
                              {kCholesterolLdl, 1},
                              {kCholesterolHdl, 500},
                              {kCholesterolTri, 1},
                              {kPlanCurrentWeight, 100},
                              {kPlanActivityLevel, 1},
                              {kPlanDays, 7}});
}
