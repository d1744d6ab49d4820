#include "planner/ui/vek_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/contrast.h"
#include "base/ui/focus_ring.h"
#include "base/ui/popup_menu.h"
#include "calc/ui/dialog_driver.h"
#include "day/food_entry.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_fixture.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;

namespace {

QRect Rect(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

TEST_F(ViewTest, ChildControlsSitAtTheirRectangles) {
  CVekView* v = MakeView();
  const struct {
    int id;
    QRect rect;
    bool visible;
    const char* kind;
    QString caption;
  } cases[] = {
      {IDC_MEAL_CHOOSER, Rect(8, 8, 237, 32), true, "QComboBox", {}},
      {IDC_GROUP_CHOOSER, Rect(324, 8, 553, 32), true, "QComboBox", {}},
      {IDC_MEAL_LIST, Rect(8, 40, 237, 152), true, "CFoodListBox", {}},
      {IDC_FOOD_LIST, Rect(324, 68, 553, 152), true, "CFoodListBox", {}},
      {IDC_DELETE, Rect(245, 40, 308, 72), true, "QPushButton", "&Delete"},
      {IDC_AMOUNT_OK, Rect(245, 120, 308, 152), true, "QPushButton", "Amt. O&K"},
      {IDC_AMOUNT, Rect(245, 88, 308, 112), true, "QLineEdit", {}},
      {IDC_SEARCH_TEXT, Rect(324, 40, 553, 64), true, "QLineEdit", {}},
      {IDC_SEARCH, Rect(561, 8, 624, 32), false, "QPushButton", "&Search"},
      {IDC_EAT, Rect(561, 40, 624, 72), true, "QPushButton", "&I Eat"},
  };
  for (const auto& c : cases) {
    QWidget* w = v->Control(c.id);
    ASSERT_NE(w, nullptr) << c.id;
    EXPECT_EQ(w->geometry(), c.rect) << c.id;
    EXPECT_EQ(w->isVisibleTo(v), c.visible) << c.id;
    EXPECT_TRUE(w->inherits(c.kind)) << c.id;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), c.caption) << c.id;
    }
  }
  // The drop-down lists' rectangles include the dropped list: 136 and 840 pixels, room for 7
  // and 51 entries; the group chooser's list grows to its 54, the recent and favourite
  // foods and the recipes before the 51 groups, so that no entry hides below it.
  EXPECT_EQ(v->MealChooser()->maxVisibleItems(), 7);
  EXPECT_EQ(v->GroupChooser()->maxVisibleItems(), 54);

  const struct {
    CPictureButton* b;
    QPoint at;
    bool visible;
  } pictures[] = {
      {v->FatWarningButton(), {561, 88}, false},     {v->FatOkButton(), {561, 88}, false},
      {v->ItemAnalysisButton(), {593, 88}, false},   {v->GlobalSearchButton(), {561, 8}, false},
      {v->LocalSearchButton(), {593, 8}, false},     {v->NormalOrderButton(), {561, 8}, true},
      {v->ReverseOrderButton(), {593, 8}, true},     {v->SortAscendingButton(), {561, 120}, true},
      {v->SortDescendingButton(), {593, 120}, true},
  };
  for (const auto& p : pictures) {
    EXPECT_EQ(p.b->pos(), p.at) << p.b->Id();
    EXPECT_EQ(p.b->isVisibleTo(v), p.visible) << p.b->Id();
    EXPECT_EQ(p.b->focusPolicy(), Qt::TabFocus) << p.b->Id();
    EXPECT_FALSE(p.b->size().isEmpty()) << p.b->Id() << " has no picture";
  }
  // Normal order starts active, reverse inactive; the large-screen sort pictures.
  EXPECT_EQ(v->NormalOrderButton()->Picture(), IDB_NORMAL_ACTIVE);
  EXPECT_EQ(v->ReverseOrderButton()->Picture(), IDB_REVERSE);
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_LARGE);
}

// With a narrower font the second picture of each pair would end past the view's right
// edge (570 + 32 + 32 > 632): it is narrowed to end there, its partner keeps its width.
TEST_F(ViewTest, PicturesStayWholeInsideTheView) {
  // With 6-pixel characters two pictures are wider than a button: the food side makes room.
  SViewMetrics m;
  m.clientWidth = 632;
  m.clientHeight = 380;
  m.averageCharWidth = 6;
  m.charHeight = 16;
  m_layout.emplace(RunningUiSession().Views(), ComputeViewLayout(m));
  CVekView* v = MakeView();
  EXPECT_EQ(v->NormalOrderButton()->geometry(), QRect(564, 8, 32, 24));
  EXPECT_EQ(v->ReverseOrderButton()->geometry(), QRect(596, 8, 32, 24));
  EXPECT_EQ(v->SortDescendingButton()->geometry().right(), 627);
  v->SearchMode();
  EXPECT_EQ(v->LocalSearchButton()->geometry().right(), 627);
  v->OnCommand(ID_OPTIONS_REVERSE_GROUPS);  // pictures change, still whole
  v->FoodGroupsMode();
  EXPECT_EQ(v->ReverseOrderButton()->geometry(), QRect(596, 8, 32, 24));
}

// Tab goes as one reads the layout: column by column from the left, each from the top (the
// pictures side by side from the left), then the panel; the picture buttons too, so every
// command of theirs is in reach of the keyboard.
TEST_F(ViewTest, TabFollowsTheLayoutColumnByColumn) {
  CVekView* v = MakeView();
  // The ids of the Tab stops in the order Tab reaches them, -1 for one not of the table.
  auto stops = [v] {
    std::vector<int> ids;
    QWidget* const first = v->MealChooser();
    QWidget* w = first;
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(v) && v->isAncestorOf(w)) {
        ids.push_back(-1);
        for (const auto& [id, c] : v->Controls()->All())
          if (c == w) ids.back() = id;
      }
      w = w->nextInFocusChain();
    } while (w != first);
    return ids;
  };
  const std::vector<int> groups = {IDC_MEAL_CHOOSER,
                                   IDC_MEAL_LIST,
                                   IDC_DELETE,
                                   IDC_AMOUNT,
                                   IDC_AMOUNT_OK,
                                   IDC_GROUP_CHOOSER,
                                   IDC_SEARCH_TEXT,
                                   IDC_FOOD_LIST,
                                   IDC_NORMAL_ORDER,
                                   IDC_REVERSE_ORDER,
                                   IDC_EAT,
                                   IDC_SORT_ASCENDING,
                                   IDC_SORT_DESCENDING,
                                   -1 /* the panel's Suggest */};
  EXPECT_EQ(stops(), groups);
  v->SearchMode();
  const std::vector<int> search = {IDC_MEAL_CHOOSER,
                                   IDC_MEAL_LIST,
                                   IDC_DELETE,
                                   IDC_AMOUNT,
                                   IDC_AMOUNT_OK,
                                   IDC_SEARCH_TEXT,
                                   IDC_FOOD_LIST,
                                   IDC_GLOBAL_SEARCH,
                                   IDC_LOCAL_SEARCH,
                                   IDC_EAT,
                                   IDC_SORT_ASCENDING,
                                   IDC_SORT_DESCENDING,
                                   -1};
  EXPECT_EQ(stops(), search);
  // Each stop lies right of the one before, or in its column below it.
  std::vector<QRect> places;
  for (int id : search) {
    if (id != -1) places.push_back(v->Control(id)->geometry());
  }
  for (size_t i = 1; i < places.size(); ++i) {
    const QRect& a = places[i - 1];
    const QRect& b = places[i];
    const bool belowInItsColumn =
        b.left() < a.right() && b.right() > a.left() && b.top() >= a.top();
    const bool besideIt = b.top() == a.top() && b.left() >= a.right();
    const bool nextColumn = b.left() >= a.right() || (b.left() > a.left() && b.top() < a.top());
    EXPECT_TRUE(belowInItsColumn || besideIt || nextColumn) << "stop " << i;
  }
}

// Every Tab stop shows that it has the focus: a ring around it that stands out from the
// view's background, whatever the style draws (some draw nothing on an empty list).
TEST_F(ViewTest, EveryFocusShowsARing) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  v->activateWindow();
  auto* ring = v->findChild<CFocusRing*>();
  ASSERT_NE(ring, nullptr);
  const std::vector<QWidget*> stops = {v->MealList(),           v->DeleteButton(), v->AmountField(),
                                       v->SearchField(),        v->FoodList(),     v->EatButton(),
                                       v->SortAscendingButton()};
  for (QWidget* w : stops) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(ring->Target(), w) << w->accessibleName().toStdString();
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(w->geometry()));
    EXPECT_GE(ContrastRatio(ring->Color().rgb() & 0xFFFFFF,
                            CVekView::ScreenColor(RunningSession().Profile()).rgb() & 0xFFFFFF),
              3.0);
  }
  // Focus outside the view: no ring.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.setFocus();
  QCoreApplication::processEvents();
  v->MealChooser()->clearFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ring->isVisible());
}

TEST_F(ViewTest, EveryPictureAndToolButtonTakesTheFocusByTabAndSpaceOrReturnPressesIt) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  auto* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(kHumanMilk, 246));
  CVekView* v = MakeView(doc);
  v->show();
  // An entry shown: the fat indicator and the item analysis button are visible too.
  v->MealList()->SetCurSel(0);
  emit v->MealList()->SelectionChanged();
  CScopedPopupMenuHandler menus([](const auto&, QPoint, EPopupPlace) { return 0; });
  // The fat level and the caloric analysis come up as dialogs: each is closed at once.
  orvanel::test::CModalDriver dialogs([](QDialog* d, int) { d->reject(); });
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
    if ((qobject_cast<CPictureButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisibleTo(v))
      buttons.push_back(b);
  }
  ASSERT_GE(buttons.size(), 7u) << "fat, item analysis, two group orders, two sorts, Suggest";
  for (QAbstractButton* b : buttons) {
    const QString name = b->accessibleName();
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << name.toStdString();
    int clicks = 0;
    const auto c = QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    QObject::disconnect(c);
    EXPECT_EQ(clicks, 2) << name.toStdString();
  }
}

}  // namespace
