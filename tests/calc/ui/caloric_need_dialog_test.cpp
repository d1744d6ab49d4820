#include "calc/ui/caloric_need_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "base/profile.h"
#include "calc/ui/dialog_driver.h"
#include "graph/ui/spin_control.h"

namespace {

constexpr int kAge = 168, kWeight = 167, kActivity = 146, kEnergyText = 170;
constexpr int kSpinAge = 169, kSpinWeight = 154, kSpinActivity = 155;

void Spin(CCaloricNeedDlg& d, int id, const char* event) {
  emit d.ControlAs<SpinControl>(id)->Event(QString::fromLatin1(event));
}

TEST(CaloricNeedDialog, DefaultsResultsAndOk) {
  CCaloricNeedDlg d(nullptr);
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
  EXPECT_EQ(d.ItemText(kEnergyText), "2660");

  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  CProfile& p = CProfile::Instance();
  EXPECT_EQ(p.ReadInt("Caloric Need", "Age", 0), 39);
  EXPECT_EQ(p.ReadInt("Caloric Need", "Weight", 0), 180);
  EXPECT_EQ(p.ReadInt("Caloric Need", "Ideal Weight", 0), 180);
  EXPECT_EQ(p.ReadInt("Caloric Need", "Activity", 0), 5);
}

TEST(CaloricNeedDialog, StoredValuesClampedAndSpinsStopAtBounds) {
  CProfile& p = CProfile::Instance();
  p.WriteInt("Caloric Need", "Age", 70);
  p.WriteInt("Caloric Need", "Activity", 0);
  p.WriteInt("Caloric Need", "Weight", -4);
  CCaloricNeedDlg d(nullptr);
  d.show();
  EXPECT_EQ(d.ItemText(kAge), "65");
  EXPECT_EQ(d.ItemText(kActivity), "1");
  EXPECT_EQ(d.ItemText(kWeight), "300");

  Spin(d, kSpinAge, "SPINUP");
  Spin(d, kSpinActivity, "SPINDOWN");
  Spin(d, kSpinWeight, "SPINUP");
  EXPECT_EQ(d.ItemText(kAge), "65");
  EXPECT_EQ(d.ItemText(kActivity), "1");
  EXPECT_EQ(d.ItemText(kWeight), "300");
  // 65, 300, 1: (108 x 300) / 9 - 650 + 250
  EXPECT_EQ(d.ItemText(kEnergyText), "3200");

  for (int i = 0; i < 12; ++i) Spin(d, kSpinActivity, "SPINUP");
  EXPECT_EQ(d.ItemText(kActivity), "10");
  Spin(d, kSpinWeight, "SPINDOWN");
  EXPECT_EQ(d.ItemText(kWeight), "299");
  EXPECT_EQ(d.ItemText(301), "108");  // protein follows the weight only: 299 x 0.3628736

  d.reject();  // Escape: nothing written
  EXPECT_EQ(p.ReadInt("Caloric Need", "Age", 0), 70);
  EXPECT_EQ(p.ReadInt("Caloric Need", "Ideal Weight", 0), 0);
}

TEST(GetRecommendedIntake, AsksUntilConfirmed) {
  // Cancelling brings the dialog back; OK ends the asking.
  orvanel::test::CModalDriver driver([](QDialog* d, int seen) {
    if (seen == 1) {
      d->reject();
    } else {
      d->accept();
    }
  });
  const CNutrients r = GetRecommendedIntake(nullptr);
  EXPECT_EQ(driver.Seen(), 2);
  EXPECT_EQ(r[kEnergy], 2650);
  EXPECT_EQ(r[kCalcium], 800);
  EXPECT_EQ(CProfile::Instance().ReadInt("Caloric Need", "Ideal Weight", 0), 180);
}

TEST(GetRecommendedIntake, UsesStoredValuesAsTheyAre) {
  CProfile& p = CProfile::Instance();
  p.WriteInt("Caloric Need", "Age", 24);
  p.WriteInt("Caloric Need", "Ideal Weight", 150);
  p.WriteInt("Caloric Need", "Activity", 3);
  p.WriteInt("Caloric Need", "Weight", 290);  // the dialog's key, not used here
  orvanel::test::CModalDriver driver([](QDialog* d, int) { d->accept(); });
  const CNutrients r = GetRecommendedIntake(nullptr);
  EXPECT_EQ(r[kEnergy], 2076);
  EXPECT_EQ(r[kCalcium], 1200);
  p.WriteInt("Caloric Need", "Age", 70);  // out of the dialog's range, used unclamped
  EXPECT_EQ(GetRecommendedIntake(nullptr)[kEnergy], 1616);
  EXPECT_EQ(driver.Seen(), 0);
}

}  // namespace
