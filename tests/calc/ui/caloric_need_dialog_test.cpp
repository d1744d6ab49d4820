/*
 * Drives the caloric need dialog by its controls, then the function that returns the recommended
 * intake and opens this dialog while the stored need is incomplete. The dialog clamps what it
 * reads, recomputes on every spin step and writes only on OK. The function uses the stored numbers
 * unclamped, so the two can differ for the same profile. Defaults show only while the keys are
 * missing, so values left by an earlier test would change the results.
 */
#include "calc/ui/caloric_need_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/ui/dialog_driver.h"
#include "graph/ui/spin_control.h"

namespace {

constexpr int kAge = 168, kWeight = 167, kActivity = 146, kEnergyText = 170;
constexpr int kSpinAge = 169, kSpinWeight = 154, kSpinActivity = 155;

// Stands in for a press on an arrow: one signal, one step.
void Spin(CCaloricNeedDlg& d, int id, QLatin1StringView event) {
  emit d.ControlAs<SpinControl>(id)->Event(event);
}

TEST(CaloricNeedDialog, DefaultsResultsAndOk) {
  CCaloricNeedDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.windowTitle(), "CALORIC NEED and NUTRIENT REQUIREMENTS");
  EXPECT_EQ(d.ItemText(kAge), "40");
  EXPECT_EQ(d.ItemText(kWeight), "180");
  EXPECT_EQ(d.ItemText(kActivity), "5");
  const struct {
    int id;
    const char* text;
  } results[] = {{170, "2650"}, {301, "65"}, {302, "331"},  {303, "88"}, {305, "300"},
                 {306, "2400"}, {310, "30"}, {309, "2500"}, {308, "800"}};
  for (const auto& r : results) EXPECT_EQ(d.ItemText(r.id), r.text) << r.id;
  EXPECT_EQ(d.ControlAs<SpinControl>(kSpinWeight)->Delay(), 100);

  // A real press on the age spin's lower arrow.
  SpinControl* age = d.ControlAs<SpinControl>(kSpinAge);
  QTest::mousePress(age, Qt::LeftButton, {}, age->DownRect().center());
  QTest::mouseRelease(age, Qt::LeftButton, {}, age->DownRect().center());
  EXPECT_EQ(d.ItemText(kAge), "39");
  // One year less adds 10 kcal.
  EXPECT_EQ(d.ItemText(kEnergyText), "2660");

  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  CProfile& p = RunningSession().Profile();
  EXPECT_EQ(ReadProfileInt(kCaloricNeedAge, 0, p), 39);
  EXPECT_EQ(ReadProfileInt(kCaloricNeedWeight, 0, p), 180);
  // OK stores the weight under this key as well; it is the one GetRecommendedIntake goes by.
  EXPECT_EQ(ReadProfileInt(kCaloricNeedIdealWeight, p), 180);
  EXPECT_EQ(ReadProfileInt(kCaloricNeedActivity, 0, p), 5);
}

TEST(CaloricNeedDialog, StoredValuesClampedAndSpinsStopAtBounds) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCaloricNeedAge, 70, p);
  WriteProfileInt(kCaloricNeedActivity, 0, p);
  // A negative weight counts as too large, so it shows as the upper bound 300, not as 100.
  WriteProfileInt(kCaloricNeedWeight, -4, p);
  CCaloricNeedDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.ItemText(kAge), "65");
  EXPECT_EQ(d.ItemText(kActivity), "1");
  EXPECT_EQ(d.ItemText(kWeight), "300");

  // Each spin is pushed outward from the bound it already stands on, so nothing may move.
  Spin(d, kSpinAge, kSpinUp);
  Spin(d, kSpinActivity, kSpinDown);
  Spin(d, kSpinWeight, kSpinUp);
  EXPECT_EQ(d.ItemText(kAge), "65");
  EXPECT_EQ(d.ItemText(kActivity), "1");
  EXPECT_EQ(d.ItemText(kWeight), "300");
  // 65, 300, 1: (108 x 300) / 9 - 650 + 250
  EXPECT_EQ(d.ItemText(kEnergyText), "3200");

  // Twelve steps up from 1 would make 13; the spin stops at 10.
  for (int i = 0; i < 12; ++i) Spin(d, kSpinActivity, kSpinUp);
  EXPECT_EQ(d.ItemText(kActivity), "10");
  Spin(d, kSpinWeight, kSpinDown);
  EXPECT_EQ(d.ItemText(kWeight), "299");
  EXPECT_EQ(d.ItemText(301), "108");  // protein follows the weight only: 299 x 0.3628736

  d.reject();  // Escape: nothing written
  EXPECT_EQ(ReadProfileInt(kCaloricNeedAge, 0, p), 70);
  // Zero is what this key gives when nothing is stored, so the cancel has left it missing.
  EXPECT_EQ(ReadProfileInt(kCaloricNeedIdealWeight, p), 0);
}

TEST(GetRecommendedIntake, AsksUntilConfirmed) {
  // Cancelling brings the dialog back; OK ends the asking.
  orvanel::test::CModalDriver driver([](QDialog* d, int seen) {
    // The driver counts dialogs from 1: the first is refused, the second confirmed. Refusing each
    // one would keep the function asking for ever.
    if (seen == 1) {
      d->reject();
    } else {
      d->accept();
    }
  });
  const CNutrients r = GetRecommendedIntake(RunningSession().Profile(), nullptr);
  EXPECT_EQ(driver.Seen(), 2);
  EXPECT_EQ(r[kEnergy], 2650);
  EXPECT_EQ(r[kCalcium], 800);
  EXPECT_EQ(ReadProfileInt(kCaloricNeedIdealWeight, RunningSession().Profile()), 180);
}

TEST(GetRecommendedIntake, UsesStoredValuesAsTheyAre) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCaloricNeedAge, 24, p);
  WriteProfileInt(kCaloricNeedIdealWeight, 150, p);
  WriteProfileInt(kCaloricNeedActivity, 3, p);
  WriteProfileInt(kCaloricNeedWeight, 290, p);  // the dialog's key, not used here
  // No dialog is expected. The driver is there so that one opened by mistake is closed and counted
  // instead of holding up the test.
  orvanel::test::CModalDriver driver([](QDialog* d, int) { d->accept(); });
  const CNutrients r = GetRecommendedIntake(RunningSession().Profile(), nullptr);
  // Worked out with the 150 lb of the ideal weight key: 124 x 150 / 9 = 2066, - 240 + 250 = 2076.
  EXPECT_EQ(r[kEnergy], 2076);
  EXPECT_EQ(r[kCalcium], 1200);
  WriteProfileInt(kCaloricNeedAge, 70, p);  // out of the dialog's range, used unclamped
  // 2066 - 700 + 250 = 1616; an age clamped to 65 would give 1666.
  EXPECT_EQ(GetRecommendedIntake(RunningSession().Profile(), nullptr)[kEnergy], 1616);
  EXPECT_EQ(driver.Seen(), 0);
}

}  // namespace
