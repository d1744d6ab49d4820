// The planner view's parts, each on a plain widget without a view around it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTest>

#include "app/session.h"
#include "base/ui/string_text.h"
#include "food/food_names.h"
#include "planner/panel_geometry.h"
#include "planner/ui/analysis_panel.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/mnemonic_keys.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_controls.h"
#include "planner/ui/view_fixture.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

namespace {

// Below 480 pixels the order pictures are the small ones, and up to 600 the sort
// pictures are not the large ones: sizes the worked example never shows.
TEST(FoodChooserAlone, SmallScreenPicturesFollowTheOrderAndTheSort) {
  const SViewLayout l = ExampleLayout(400);
  ASSERT_TRUE(l.smallScreen);
  ASSERT_FALSE(l.largeScreen);
  QWidget host;
  const CViewControls c(&host, l);
  EXPECT_EQ(c.NormalOrderButton()->Picture(), IDB_NORMAL_ACTIVE_SMALL);
  EXPECT_EQ(c.ReverseOrderButton()->Picture(), IDB_REVERSE_SMALL);
  EXPECT_EQ(c.SortAscendingButton()->Picture(), IDB_SORT_UP);

  CSession& run = RunningSession();
  CFoodChooser chooser(FoodChooserParts(c, l, &host), run.PersonalFoods(), run.ViewState(),
                       run.FoodHistory(), &host);
  chooser.FillGroupChooser();
  ASSERT_EQ(c.GroupChooser()->count(), kFoodGroupCount + CFoodChooser::kFirstGroupPosition);
  EXPECT_EQ(c.GroupChooser()->itemText(CFoodChooser::kFirstGroupPosition),
            Text(kFoodGroupNameBase));

  QTest::mouseClick(c.ReverseOrderButton(), Qt::LeftButton);
  EXPECT_TRUE(chooser.ReverseGroupOrder());
  EXPECT_EQ(c.NormalOrderButton()->Picture(), IDB_NORMAL_SMALL);
  EXPECT_EQ(c.ReverseOrderButton()->Picture(), IDB_REVERSE_ACTIVE_SMALL);
  EXPECT_EQ(c.GroupChooser()->itemText(CFoodChooser::kFirstGroupPosition),
            Text(kFoodGroupNameBase + kFoodGroupCount - 1));
  EXPECT_GT(c.FoodList()->Count(), 0);
  EXPECT_EQ(c.FoodList()->CurSel(), 0);

  RunningSession().ViewState() = SViewState();
  RunningSession().ViewState().sortAscending = true;
  chooser.Sort(kEnergy);
  EXPECT_EQ(c.SortAscendingButton()->Picture(), IDB_SORT_UP_ACTIVE);
  EXPECT_EQ(c.SortDescendingButton()->Picture(), IDB_SORT_DOWN);
  RunningSession().ViewState() = SViewState();
}

// The panel reads its source only to draw itself whole: once, then again after Invalidate;
// single pieces never redraw it. Without a layout it draws nothing and shows nothing.
TEST(AnalysisPanelAlone, DrawsWholeOnlyWhenInvalidAndShowsItsOwnPart) {
  QWidget host;
  CNutrientAnalysis analysis{RunningSession().PersonalFoods()};
  std::optional<SViewLayout> layout;
  int wholeDraws = 0;
  CAnalysisPanel panel(
      &host, {[&layout] { return layout ? &*layout : nullptr; }, &analysis, [] { return 0; },
              [&wholeDraws] {
                ++wholeDraws;
                return std::optional<QString>();
              },
              [] { return uint16_t{30}; }, &RunningSession().Profile(),
              &RunningSession().IntakeTargets()});
  QImage target(700, 450, QImage::Format_RGB32);
  const QRegion all(target.rect());

  panel.PaintColumn(1, analysis.m_dayTotal);
  {
    QPainter p(&target);
    QRegion region = all;
    panel.Show(p, &region);
    EXPECT_EQ(region, all);
  }
  EXPECT_EQ(wholeDraws, 0);

  layout = ExampleLayout();
  panel.PaintColumn(1, analysis.m_dayTotal);
  panel.PaintServings(QStringLiteral("1 unit"));
  panel.PaintRecommendedBars();
  EXPECT_EQ(wholeDraws, 1);
  panel.Invalidate();
  EXPECT_EQ(wholeDraws, 1);
  QPainter p(&target);
  QRegion region = all;
  panel.Show(p, &region);
  EXPECT_EQ(wholeDraws, 2);
  const SRect bg = PanelBackground(*layout);
  const QRect panelRect(bg.left, bg.top, bg.Width(), bg.Height());
  EXPECT_EQ(region, all - QRegion(panelRect));
}

// Alt+letter wherever the focus is, a plain letter only on a push button; hidden and
// disabled buttons take no key.
TEST(MnemonicKeysAlone, ClickOnlyShownEnabledButtons) {
  QWidget host;
  auto* apply = new QPushButton(QStringLiteral("&Apply"), &host);
  auto* blocked = new QPushButton(QStringLiteral("&Blocked"), &host);
  auto* hidden = new QPushButton(QStringLiteral("&Hidden"), &host);
  auto* field = new QLineEdit(&host);
  blocked->setEnabled(false);
  hidden->hide();
  CMnemonicKeys keys(&host);
  for (QWidget* w : std::initializer_list<QWidget*>{apply, blocked, hidden, field}) keys.Watch(w);
  int applied = 0, blockedClicks = 0, hiddenClicks = 0;
  QObject::connect(apply, &QPushButton::clicked, [&applied] { ++applied; });
  QObject::connect(blocked, &QPushButton::clicked, [&blockedClicks] { ++blockedClicks; });
  QObject::connect(hidden, &QPushButton::clicked, [&hiddenClicks] { ++hiddenClicks; });

  const struct {
    QWidget* at;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int applied;
  } cases[] = {
      {field, Qt::Key_A, Qt::AltModifier, 1},      // from the field
      {field, Qt::Key_A, Qt::NoModifier, 1},       // typed into the field
      {apply, Qt::Key_A, Qt::NoModifier, 2},       // plain letter on a push button
      {apply, Qt::Key_A, Qt::ControlModifier, 2},  // not a mnemonic
      {field, Qt::Key_B, Qt::AltModifier, 2},      // disabled
      {field, Qt::Key_H, Qt::AltModifier, 2},      // hidden
  };
  for (const auto& c : cases) {
    QTest::keyClick(c.at, c.key, c.modifiers);
    EXPECT_EQ(applied, c.applied) << c.key << " " << c.modifiers;
  }
  // Keys no shown, enabled button claims go on to the field.
  EXPECT_EQ(field->text(), "abh");
  EXPECT_EQ(blockedClicks, 0);
  EXPECT_EQ(hiddenClicks, 0);
}

}  // namespace
