#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/session.h"
#include "app/ui/main_frame.h"
#include "app/ui/status_bar.h"
#include "calc/caloric_equivalence.h"
#include "food/food_compute.h"
#include "planner/ui/editing_fixture.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;

// A planner view in a day window of the main frame: what reaches it through the frame's
// menu bar and accelerators, and what it tells the frame.
namespace {

using DayWindowTest = EditingTest;

// The child controls' mnemonics come before the menu bar's, as in a dialog: Alt+E is
// "I &Eat", not the Edit menu; a plain letter works while a push button has the focus.
TEST_F(DayWindowTest, MnemonicsClickTheChildControlsBeforeTheMenuBar) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CMainFrame frame;
  frame.show();
  CVekView* v = frame.NewDay();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  const CMeal& breakfast = v->Document()->Meal(0);
  const struct {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    size_t entries;
    bool reverse;
  } cases[] = {
      {v->AmountField(), Qt::Key_E, Qt::AltModifier, 1, false},  // I Eat
      {v->MealList(), Qt::Key_R, Qt::AltModifier, 1, true},      // Reverse, not the menu
      {v->EatButton(), Qt::Key_N, Qt::AltModifier, 1, false},    // Normal (a picture)
      {v->EatButton(), Qt::Key_E, Qt::NoModifier, 2, false},     // plain letter on a button
      {v->AmountField(), Qt::Key_E, Qt::NoModifier, 2, false},   // typed into the field
      {v->EatButton(), Qt::Key_G, Qt::AltModifier, 2, false},    // Global is hidden
  };
  for (const auto& c : cases) {
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key, c.modifiers);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.key;
    EXPECT_EQ(breakfast.Count(), c.entries) << c.key;
    EXPECT_EQ(v->ReverseGroupOrder(), c.reverse) << c.key;
  }
  EXPECT_TRUE(v->AmountField()->text().endsWith(QLatin1Char('e')))
      << v->AmountField()->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), v->EatButton());
  // Letters that no control of the view claims still open the menus.
  QTest::keyClick(v->AmountField(), Qt::Key_F, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_NE(popup, nullptr);
  if (popup != nullptr) popup->close();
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

}  // namespace
