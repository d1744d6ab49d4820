/*
 * Drives the caloric expenditure dialog through its list, spins and buttons, and reads results
 * from its text controls and from the profile. A change of activity, weight or duration recomputes
 * calories and repetitions at once. Weight, duration and activity reach the profile on OK, while
 * the favorite is written as soon as its button is pressed. The tests count on a profile that
 * starts without these keys.
 */
#include "calc/ui/caloric_expenditure_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "graph/ui/spin_control.h"

namespace {

constexpr int kWeight = 167, kDuration = 254, kCalories = 255, kRepetitions = 147;

// Emits the spin's signal directly, so each call is exactly one step, with no mouse or repeat
// timing involved.
void Spin(CCaloricExpenditureDlg& d, int id, QLatin1StringView event, int times = 1) {
  for (int i = 0; i < times; ++i) emit d.ControlAs<SpinControl>(id)->Event(event);
}

QListWidget* List(CCaloricExpenditureDlg& d) { return d.ControlAs<QListWidget>(261); }

TEST(CaloricExpenditureDialog, FreshProfileSpinsAndOk) {
  CCaloricExpenditureDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Caloric Expenditure");
  ASSERT_EQ(List(d)->count(), 130);
  EXPECT_EQ(List(d)->item(129)->text(), "Writing, sitting");
  EXPECT_EQ(List(d)->currentRow(), 0);
  EXPECT_EQ(d.ItemText(kWeight), "200");
  EXPECT_EQ(d.ItemText(kDuration), "45");
  EXPECT_EQ(d.ItemText(kCalories), "548");
  // Repetitions are 3200 divided by the calories: 3200 / 548 = 5.8, and further down 3200 / 7265 =
  // 0.4 and 3200 / 7 = 457.
  EXPECT_EQ(d.ItemText(kRepetitions), "5.8 times.");

  List(d)->setCurrentRow(3);  // "Ax chopping, fast"
  // More steps than the range holds, so both values must stop at their upper bounds.
  Spin(d, 154, kSpinUp, 150);
  Spin(d, 155, kSpinUp, 200);
  EXPECT_EQ(d.ItemText(kWeight), "300");
  EXPECT_EQ(d.ItemText(kDuration), "180");
  EXPECT_EQ(d.ItemText(kCalories), "7265");
  EXPECT_EQ(d.ItemText(kRepetitions), "0.4 times.");

  List(d)->setCurrentRow(63);  // "Lying still"
  Spin(d, 154, kSpinDown, 250);
  Spin(d, 155, kSpinDown, 250);
  EXPECT_EQ(d.ItemText(kWeight), "100");
  EXPECT_EQ(d.ItemText(kDuration), "10");
  EXPECT_EQ(d.ItemText(kCalories), "7");
  EXPECT_EQ(d.ItemText(kRepetitions), "457 times.");

  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  CProfile& p = RunningSession().Profile();
  EXPECT_EQ(ReadProfileInt(kCalExpCurrentWeight, 0, p), 100);
  EXPECT_EQ(ReadProfileInt(kCalExpDuration, 0, p), 10);
  EXPECT_EQ(ReadProfileInt(kCalExpActivity, p), 63);
  // Getting the fallback -5 back shows that OK leaves the favorite unwritten.
  EXPECT_EQ(ReadProfileInt(kCalExpFavoriteActivity, -5, p), -5);
}

TEST(CaloricExpenditureDialog, FavoriteIsStoredAtOnceAndSurvivesCancel) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCalExpActivity, 200, p);
  CCaloricExpenditureDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(List(d)->currentRow(), 129);  // beyond the table: the last activity
  List(d)->setCurrentRow(28);
  QTest::mouseClick(d.Button(253), Qt::LeftButton);
  EXPECT_EQ(ReadProfileInt(kCalExpFavoriteActivity, p), 28);
  Spin(d, 154, kSpinUp);
  d.reject();
  EXPECT_EQ(ReadProfileInt(kCalExpFavoriteActivity, p), 28);
  EXPECT_EQ(ReadProfileInt(kCalExpCurrentWeight, -1, p), -1);
  // Showing the last row did not correct the stored 200, and the cancel did not write row 28.
  EXPECT_EQ(ReadProfileInt(kCalExpActivity, -1, p), 200);
}

void ClickItem(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
  QListWidgetItem* item = list->item(row);
  // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would put the
  // click outside the viewport.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(item).center());
}

// A deselected row is no activity, though it stays the list's current row.
TEST(CaloricExpenditureDialog, DeselectedActivityIsNoActivity) {
  CProfile& p = RunningSession().Profile();
  CCaloricExpenditureDlg d(RunningSession().Profile(), nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Ctrl with a click toggles the row, here deselecting the one selected at the start.
  ClickItem(List(d), 0, Qt::ControlModifier);
  ASSERT_TRUE(List(d)->selectedItems().isEmpty());
  EXPECT_EQ(d.ItemText(kCalories), "0");
  // Zero calories leave nothing to divide by, so a question mark takes the number's place.
  EXPECT_EQ(d.ItemText(kRepetitions), "? times.");
  QTest::mouseClick(d.Button(253), Qt::LeftButton);
  // The fallback -5 tells a stored -1, meaning no activity, from a key never written.
  EXPECT_EQ(ReadProfileInt(kCalExpFavoriteActivity, -5, p), -1);

  ClickItem(List(d), 2);  // "Archery", factor 32
  EXPECT_EQ(d.ItemText(kCalories), "261");
  QTest::mouseClick(d.Button(253), Qt::LeftButton);
  EXPECT_EQ(ReadProfileInt(kCalExpFavoriteActivity, -5, p), 2);
}

}  // namespace
