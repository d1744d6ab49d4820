#include "app/ui/diary_commands.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/session.h"
#include "app/ui/child_frame.h"
#include "app/ui/doc_manager.h"
#include "app/ui/main_frame.h"
#include "base/profile_keys.h"
#include "base/ui/command_target.h"
#include "base/ui/string_text.h"
#include "day/day_file.h"
#include "day/ui/vek_doc.h"
#include "planner/panel_geometry.h"
#include "planner/ui/editing_fixture.h"
#include "planner/ui/meal_editor.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::kPopcorn;
using orvanel::test::kWholeMilk;

namespace {

using DiaryCommands = EditingTest;

// File > Today opens the dated file of the diary folder, made (with its folder) on first use,
// and the same window again the next time.
TEST_F(DiaryCommands, TodayOpensTheDatedFileOfTheDiaryFolder) {
  const std::filesystem::path home = orvanel::test::TestDir();
  CMainFrame frame;
  frame.show();
  ASSERT_TRUE(RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 23)));
  const std::filesystem::path today = home / "Documents" / "Orvanel" / "2026-12-23.ov3";
  ASSERT_TRUE(std::filesystem::exists(today));
  ASSERT_EQ(frame.Documents().Frames().size(), 1);
  CVekDoc* doc = frame.Documents().Frames().front()->Document();
  EXPECT_EQ(std::filesystem::path(doc->PathName().toStdString()), today);
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 23));
  EXPECT_EQ(frame.Documents().Frames().size(), 1);

  // A folder named in the profile that cannot be made gets a message and opens nothing.
  orvanel::test::WriteFile(home / "blocker", "a file where the folder would go");
  WriteProfileText(kDiaryFolder, (home / "blocker" / "diary").string(), RunningSession().Profile());
  messages.clear();
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 24));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("blocker")) << messages[0].toStdString();
  EXPECT_EQ(frame.Documents().Frames().size(), 1);
}

TEST_F(DiaryCommands, SuggestFoodsWaitsForADayAndEatsAsOneStep) {
  CMainFrame frame;
  frame.show();
  SCommandState state;
  ASSERT_TRUE(UpdateDiaryCommand(ID_TOOLS_SUGGEST_FOODS, &frame, &state));
  EXPECT_FALSE(state.enabled);
  CVekView* v = frame.NewDay();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  UpdateDiaryCommand(ID_TOOLS_SUGGEST_FOODS, &frame, &state);
  EXPECT_TRUE(state.enabled);

  // The Suggest button sits in the panel's top right corner and asks for the command.
  QToolButton* button = nullptr;
  for (QToolButton* b : v->findChildren<QToolButton*>())
    if (b->toolTip() == Text(IDS_SUGGEST_BUTTON_TIP)) button = b;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(button->accessibleName().isEmpty());
  ASSERT_NE(v->Layout(), nullptr);
  const SRect strip = HeadingStrip(*v->Layout(), kPanelColumns - 1);
  const QRect corner(strip.left, strip.top, strip.Width(), strip.Height());
  EXPECT_TRUE(corner.contains(button->geometry()))
      << button->geometry().x() << "," << button->geometry().y();
  EXPECT_EQ(button->geometry().right(), corner.right());
  QSignalSpy asked(v, &CVekView::SuggestFoodsRequested);
  button->click();
  EXPECT_EQ(asked.count(), 1);

  // What "I Eat" of the dialog does: the entries in one step, undone by one undo.
  v->MealEditor()->InsertEntries({CFood(kWholeMilk, 244), CFood(kPopcorn, 0)});
  EXPECT_EQ(v->Document()->Meal(0).Count(), 2u);
  EXPECT_EQ(v->Analysis().m_dayTotal,
            v->Document()->Day().Totals(RunningSession().PersonalFoods()));
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 0u);
  EXPECT_EQ(v->Analysis().m_dayTotal, CNutrients());
  v->Document()->SetModified(false);
}

}  // namespace
