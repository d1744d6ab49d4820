#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/session.h"
#include "app/ui/main_frame.h"
#include "app/ui/status_bar.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/caloric_equivalence.h"
#include "food/food_compute.h"
#include "planner/ui/editing_fixture.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;

// A planner view in a day window of the main frame: what reaches it through the frame's
// menu bar and accelerators, and what it tells the frame.
namespace {

using DayWindowTest = EditingTest;

// The menus own their Alt letters: Alt+E opens Edit wherever the focus is, and the view's
// controls take letters no menu title has, as in a dialog (a plain letter while a push
// button has the focus).
TEST_F(DayWindowTest, MenusOwnTheirAltLettersAndTheControlsTakeTheRest) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CMainFrame frame;
  frame.show();
  CVekView* v = frame.NewDay();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  const CMeal& breakfast = v->Document()->Meal(0);

  QString menuLetters;
  for (QAction* a : frame.menuBar()->actions()) {
    const QKeySequence k = QKeySequence::mnemonic(a->text());
    ASSERT_FALSE(k.isEmpty()) << a->text().toStdString();
    menuLetters += QKeySequence(k[0].key()).toString().toLower();
  }
  QString controlLetters;
  for (const auto& [id, w] : v->Controls()->All()) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b == nullptr) continue;
    const QKeySequence k = QKeySequence::mnemonic(b->text());
    if (k.isEmpty()) continue;
    const QString letter = QKeySequence(k[0].key()).toString().toLower();
    EXPECT_FALSE(menuLetters.contains(letter)) << b->text().toStdString();
    EXPECT_FALSE(controlLetters.contains(letter)) << b->text().toStdString();
    controlLetters += letter;
  }
  EXPECT_EQ(v->EatButton()->text(), "&I Eat");

  for (QWidget* focus :
       std::initializer_list<QWidget*>{v->AmountField(), v->EatButton(), v->MealList()}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << focus->metaObject()->className();
    EXPECT_EQ(popup->title(), "&Edit");
    popup->close();
  }
  EXPECT_EQ(breakfast.Count(), 0u);

  const struct {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    size_t entries;
    bool reverse;
  } cases[] = {
      {v->AmountField(), Qt::Key_I, Qt::AltModifier, 1, false},  // I Eat
      {v->MealList(), Qt::Key_R, Qt::AltModifier, 1, true},      // Reverse
      {v->EatButton(), Qt::Key_N, Qt::AltModifier, 1, false},    // Normal (a picture)
      {v->EatButton(), Qt::Key_I, Qt::NoModifier, 2, false},     // plain letter on a button
      {v->AmountField(), Qt::Key_I, Qt::NoModifier, 2, false},   // typed into the field
      {v->EatButton(), Qt::Key_G, Qt::AltModifier, 2, false},    // Global is hidden
  };
  for (const auto& c : cases) {
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key, c.modifiers);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.key;
    EXPECT_EQ(breakfast.Count(), c.entries) << c.key;
    EXPECT_EQ(v->ReverseGroupOrder(), c.reverse) << c.key;
  }
  EXPECT_TRUE(v->AmountField()->text().endsWith(QLatin1Char('i')))
      << v->AmountField()->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), v->EatButton());
  v->Document()->SetModified(false);
}

// The keys reach the day view through the main frame's accelerators.
TEST_F(DayWindowTest, KeysUndoAndRedo) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CMainFrame frame;
  frame.show();
  CVekView* v = frame.NewDay();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  v->EatButton()->setFocus();
  Click(v->EatButton());
  ASSERT_EQ(v->Document()->Meal(0).Count(), 1u);
  QTest::keyClick(v->EatButton(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 0u);
  QTest::keyClick(v->EatButton(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 1u);
  QTest::keyClick(v->EatButton(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 0u);
  QTest::keyClick(v->EatButton(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 1u);
  v->Document()->SetModified(false);
}

// The caloric value of the entry shown goes to the frame's message pane.
TEST_F(DayWindowTest, CaloricValueReachesTheMessagePane) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CMainFrame frame;
  frame.show();
  CVekView* v = frame.NewDay();
  ASSERT_NE(v, nullptr);
  v->FoodList()->SetCurSel(0);
  Click(v->EatButton());
  const int32_t energy =
      ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 0)[kEnergy];
  EXPECT_EQ(frame.StatusPanes()->MessageText(),
            QString::fromStdString(CaloricEquivalenceText(RunningSession().Profile(), energy)));
  v->Document()->SetModified(false);
}

// Without a favourite activity the message pane says once what to do about it, not after
// every edit.
TEST_F(DayWindowTest, TheFavouriteActivityReminderShowsOnce) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  WriteProfileInt(kCalExpFavoriteActivity, -1, RunningSession().Profile());
  CMainFrame frame;
  frame.show();
  CVekView* v = frame.NewDay();
  ASSERT_NE(v, nullptr);
  const QString reminder = "Please select your favorite exercise from Caloric Expenditure Dialog.";
  v->FoodList()->SetCurSel(0);
  Click(v->EatButton());
  EXPECT_EQ(frame.StatusPanes()->MessageText(), reminder);
  for (int i = 0; i < 3; ++i) {
    Click(v->EatButton());
    EXPECT_EQ(frame.StatusPanes()->MessageText(), "For Help, press F1");
  }
  v->Document()->SetModified(false);
}

}  // namespace
