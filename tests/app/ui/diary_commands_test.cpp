#include "app/ui/diary_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/session.h"
#include "app/ui/child_frame.h"
#include "app/ui/doc_manager.h"
#include "app/ui/main_frame.h"
#include "base/profile_keys.h"
#include "base/ui/command_target.h"
#include "base/ui/file_dialog_answers.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/person.h"
#include "day/day_file.h"
#include "day/ui/vek_doc.h"
#include "diary/ui/go_to_date_dialog.h"
#include "diary/ui/log_weight_dialog.h"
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

// File > Today opens the dated day of the diary folder (the folder made on first use) as a day
// that saves to its dated name without a dialog, and the same window again the next time.
TEST_F(DiaryCommands, TodayOpensTheDatedDayOfTheDiaryFolder) {
  const std::filesystem::path home = orvanel::test::TestDir();
  CMainFrame frame;
  frame.show();
  ASSERT_TRUE(RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 23)));
  const std::filesystem::path today = home / "Documents" / "Orvanel" / "2026-12-23.ov3";
  EXPECT_TRUE(std::filesystem::is_directory(today.parent_path()));
  EXPECT_FALSE(std::filesystem::exists(today));  // no file until there is a day to keep
  ASSERT_EQ(frame.Documents().Frames().size(), 1);
  CChildFrame* child = frame.Documents().Frames().front();
  EXPECT_EQ(std::filesystem::path(child->Document()->PathName().toStdString()), today);
  EXPECT_EQ(child->Document()->Title(), "2026-12-23.ov3");
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 23));
  EXPECT_EQ(frame.Documents().Frames().size(), 1);
  child->Document()->Meal(0).Append(CFood(kWholeMilk, 244));
  ASSERT_TRUE(child->Save());  // no file dialog answer is queued: none is asked
  CDay saved;
  ASSERT_EQ(LoadDayFile(today, &saved), EDayFileError::kNone);
  EXPECT_EQ(saved.Meal(0).Count(), 1u);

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

  // The Suggest button ends the day at a glance, whole, and asks for the command.
  QToolButton* button = nullptr;
  for (QToolButton* b : v->findChildren<QToolButton*>())
    if (b->toolTip() == Text(IDS_SUGGEST_BUTTON_TIP)) button = b;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(button->accessibleName().isEmpty());
  ASSERT_NE(v->Layout(), nullptr);
  const SRect& line = v->Layout()->summary;
  EXPECT_EQ(button->geometry().right(), line.right - 1);
  EXPECT_GE(button->width(), button->sizeHint().width());
  EXPECT_LE(button->geometry().top(), line.top + 1);
  EXPECT_GE(button->geometry().bottom(), line.bottom - 2);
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

// A diary folder with the given days, each with milk at breakfast and popcorn at lunch.
std::filesystem::path MakeDiary(std::initializer_list<const char*> dates) {
  const std::filesystem::path dir = orvanel::test::TestDir() / "diary";
  std::filesystem::create_directories(dir);
  WriteProfileText(kDiaryFolder, dir.string(), RunningSession().Profile());
  for (const char* d : dates) {
    CDay day;
    day.Meal(0).Append(CFood(kWholeMilk, 244));
    day.Meal(2).Append(CFood(kPopcorn, 0));
    EXPECT_EQ(SaveDayFile(dir / (std::string(d) + ".ov3"), day), EDayFileError::kNone);
  }
  return dir;
}

QString ShownDay(const CMainFrame& frame) {
  return frame.ActiveDocument() == nullptr ? QString() : frame.ActiveDocument()->Title();
}

// Runs the dialog the command opens with answer, once it is up.
template <typename Dialog>
void AnswerDialog(std::function<void(Dialog*)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    answer(dlg);
  });
}

// Previous and Next Day move the window through the dates, a date without a file as a new day,
// asking first to save what changed; Go to Date shows the days that have a file.
TEST_F(DiaryCommands, DaysByDateMoveTheWindowFromDayToDay) {
  const auto dir = MakeDiary({"2026-12-01", "2026-12-03"});
  CMainFrame frame;
  frame.show();
  SCommandState state;
  UpdateDiaryCommand(ID_DIARY_PREVIOUS_DAY, &frame, &state);
  EXPECT_FALSE(state.enabled);  // no dated day to step from
  frame.NewDay();
  UpdateDiaryCommand(ID_DIARY_NEXT_DAY, &frame, &state);
  EXPECT_FALSE(state.enabled);  // "VM1" has no date
  frame.ActiveChild()->CloseWithoutAsking();

  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 2));
  EXPECT_EQ(ShownDay(frame), "2026-12-02.ov3");
  EXPECT_TRUE(frame.ActiveDocument()->Day().Meal(0).Empty());
  UpdateDiaryCommand(ID_DIARY_PREVIOUS_DAY, &frame, &state);
  EXPECT_TRUE(state.enabled);
  RunDiaryCommand(ID_DIARY_PREVIOUS_DAY, &frame);
  EXPECT_EQ(ShownDay(frame), "2026-12-01.ov3");
  EXPECT_EQ(frame.ActiveDocument()->Day().Meal(0).Count(), 1u);
  EXPECT_EQ(frame.Documents().Frames().size(), 1);  // the window moved, none piled up
  RunDiaryCommand(ID_DIARY_NEXT_DAY, &frame);
  RunDiaryCommand(ID_DIARY_NEXT_DAY, &frame);
  EXPECT_EQ(ShownDay(frame), "2026-12-03.ov3");
  EXPECT_FALSE(std::filesystem::exists(dir / "2026-12-02.ov3"));  // passing by makes no file

  // A changed day asks first; Yes saves it to its dated name, Cancel stays.
  RunDiaryCommand(ID_DIARY_NEXT_DAY, &frame);
  frame.ActiveDocument()->Meal(1).Append(CFood(kPopcorn, 0));
  frame.ActiveDocument()->SetModified(true);
  EMessageAnswer answer = EMessageAnswer::kCancel;
  {
    CScopedMessageAnswers ask([&](const QString& text, EMessageButtons, EMessageIcon) {
      messages << text;
      return answer;
    });
    RunDiaryCommand(ID_DIARY_PREVIOUS_DAY, &frame);
    EXPECT_EQ(ShownDay(frame), "2026-12-04.ov3");
    answer = EMessageAnswer::kYes;
    RunDiaryCommand(ID_DIARY_PREVIOUS_DAY, &frame);
  }
  EXPECT_EQ(ShownDay(frame), "2026-12-03.ov3");
  CDay saved;
  ASSERT_EQ(LoadDayFile(dir / "2026-12-04.ov3", &saved), EDayFileError::kNone);
  EXPECT_EQ(saved.Meal(1).Count(), 1u);

  // Go to Date opens on the window's day and marks the days with a file.
  bool marks = false;
  AnswerDialog<CGoToDateDlg>([&](CGoToDateDlg* dlg) {
    EXPECT_EQ(dlg->SelectedDate(), QDate(2026, 12, 3));
    marks = dlg->Marked(QDate(2026, 12, 1)) && dlg->Marked(QDate(2026, 12, 4)) &&
            !dlg->Marked(QDate(2026, 12, 2));
    dlg->Calendar()->setSelectedDate(QDate(2027, 2, 28));
    dlg->accept();
  });
  RunDiaryCommand(ID_DIARY_GO_TO_DATE, &frame);
  EXPECT_TRUE(marks);
  EXPECT_EQ(ShownDay(frame), "2027-02-28.ov3");
  EXPECT_EQ(frame.Documents().Frames().size(), 1);
  frame.Documents().CloseAll();
}

// Copy Meal from Previous Day copies the current meal of the last earlier day that has foods
// in it, as one step that one undo takes back.
TEST_F(DiaryCommands, CopyMealFromPreviousDayIsOneStep) {
  const auto dir = MakeDiary({"2026-11-20", "2026-12-01"});
  CDay noLunch;
  noLunch.Meal(0).Append(CFood(kPopcorn, 0));
  ASSERT_EQ(SaveDayFile(dir / "2026-12-02.ov3", noLunch), EDayFileError::kNone);
  CMainFrame frame;
  frame.show();
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 3));
  CVekView* v = frame.ActiveView();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  v->MealEditor()->ChooseMeal(2);  // lunch: 12-02 has none, 12-01 has popcorn
  RunDiaryCommand(ID_EDIT_COPY_PREVIOUS_MEAL, &frame);
  ASSERT_EQ(v->Document()->Meal(2).Count(), 1u);
  EXPECT_EQ(v->Document()->Meal(2).At(0).Food(), kPopcorn);
  EXPECT_EQ(v->Analysis().m_dayTotal,
            v->Document()->Day().Totals(RunningSession().PersonalFoods()));
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_TRUE(v->Document()->Meal(2).Empty());

  // A meal no day of the last month had says so and changes nothing.
  v->MealEditor()->ChooseMeal(5);
  messages.clear();
  RunDiaryCommand(ID_EDIT_COPY_PREVIOUS_MEAL, &frame);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("No earlier day of the diary has foods in "));
  EXPECT_TRUE(v->Document()->Meal(5).Empty());
  v->Document()->SetModified(false);
  frame.Documents().CloseAll();
}

// Log Weight takes the window's date in the person's units; a second weight for a date
// replaces the first, and Undo Weight Entry puts the first back.
TEST_F(DiaryCommands, LogWeightReplacesAndUndoes) {
  const auto dir = MakeDiary({"2026-12-01"});
  CProfile& profile = RunningSession().Profile();
  SPerson person = ReadPerson(profile);
  person.units = EUnitSystem::kUs;
  ASSERT_TRUE(WritePerson(profile, person));
  CMainFrame frame;
  frame.show();
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 1));
  auto log = [&](const QString& weight, const QString& fat, QString* replaces = nullptr) {
    AnswerDialog<CLogWeightDlg>([=](CLogWeightDlg* dlg) {
      EXPECT_EQ(dlg->DateEdit()->date(), QDate(2026, 12, 1));
      if (replaces != nullptr)
        *replaces = dlg->Replaces()->isVisible() ? dlg->Replaces()->text() : "";
      dlg->WeightEdit()->setText(weight);
      dlg->FatEdit()->setText(fat);
      dlg->accept();
      // A refused value leaves the dialog open with its message.
      if (dlg->isVisible()) dlg->reject();
    });
    RunDiaryCommand(ID_TOOLS_LOG_WEIGHT, &frame);
  };
  SCommandState state;
  UpdateDiaryCommand(ID_EDIT_UNDO_WEIGHT, &frame, &state);
  EXPECT_FALSE(state.enabled);
  log("180.5", "25");
  const std::filesystem::path csv = dir / "weight.csv";
  EXPECT_EQ(orvanel::test::ReadFile(csv),
            "date,weight_kg,body_fat_percent,waist_cm,note\r\n2026-12-01,81.873,25,,\r\n");
  QString replaces;
  log("80kg", "", &replaces);
  EXPECT_EQ(replaces, "This replaces the weight of 180.5 lb logged for this date.");
  EXPECT_NE(orvanel::test::ReadFile(csv).find("\r\n2026-12-01,80,,,\r\n"), std::string::npos);
  messages.clear();
  log("900", "");  // beyond any scale: refused, nothing written
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("out of range")) << messages[0].toStdString();
  log("180", "90");
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1], "Body fat is a percentage from 1 to 80: 90");
  EXPECT_NE(orvanel::test::ReadFile(csv).find("\r\n2026-12-01,80,,,\r\n"), std::string::npos);

  UpdateDiaryCommand(ID_EDIT_UNDO_WEIGHT, &frame, &state);
  EXPECT_TRUE(state.enabled);
  RunDiaryCommand(ID_EDIT_UNDO_WEIGHT, &frame);
  EXPECT_NE(orvanel::test::ReadFile(csv).find("\r\n2026-12-01,81.873,25,,\r\n"), std::string::npos);
  RunDiaryCommand(ID_EDIT_UNDO_WEIGHT, &frame);
  EXPECT_EQ(orvanel::test::ReadFile(csv), "date,weight_kg,body_fat_percent,waist_cm,note\r\n");
  UpdateDiaryCommand(ID_EDIT_UNDO_WEIGHT, &frame, &state);
  EXPECT_FALSE(state.enabled);

  // A line of the log it cannot read is named once, not at every weight.
  orvanel::test::WriteFile(csv, orvanel::test::ReadFile(csv) + "2026-11-30,heavy\r\n");
  messages.clear();
  log("180", "");
  log("181", "");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toStdString(),
            csv.string() + ": line 2 cannot be read; it is kept as it is.");
  EXPECT_NE(orvanel::test::ReadFile(csv).find("2026-11-30,heavy\r\n"), std::string::npos);
  frame.Documents().CloseAll();
}

// Options > Diary Folder keeps the folder chosen; Today then opens its days.
TEST_F(DiaryCommands, DiaryFolderIsTheOneChosen) {
  const auto chosen = orvanel::test::TestDir() / "elsewhere";
  std::filesystem::create_directories(chosen);
  CMainFrame frame;
  frame.show();
  {
    CScopedFileDialogAnswers answers;
    answers.Queue(QString::fromStdString(chosen.string()));
    RunDiaryCommand(ID_OPTIONS_DIARY_FOLDER, &frame);
  }
  EXPECT_EQ(LastFileDialog().title, "Diary Folder");
  EXPECT_EQ(ReadProfileText(kDiaryFolder, RunningSession().Profile()), chosen.string());
  RunDiaryCommand(ID_FILE_TODAY, &frame, QDate(2026, 12, 5));
  EXPECT_EQ(std::filesystem::path(frame.ActiveDocument()->PathName().toStdString()),
            chosen / "2026-12-05.ov3");
  {
    CScopedFileDialogAnswers cancel;
    cancel.Queue(QString());
    RunDiaryCommand(ID_OPTIONS_DIARY_FOLDER, &frame);
  }
  EXPECT_EQ(ReadProfileText(kDiaryFolder, RunningSession().Profile()), chosen.string());
  frame.Documents().CloseAll();
}

}  // namespace
