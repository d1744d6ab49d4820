/*
 * Drives the day view from its first update to its closing and checks what it reads from the
 * profile, shows, enables and passes on to the running session. Most tests write profile values
 * first, because the view picks up its settings when it is built; a test that wants other settings
 * drops m_view and builds a new one. Scoped runners stand in for the forced dialogs and the
 * message box, so no test waits for a user. Intake targets, the fat warning level and the view
 * state live in the running session, not in the view, and two tests reset what they changed there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "calc/intake_targets.h"
#include "calc/person.h"
#include "calc/recommended_intake.h"
#include "calc/ui/caloric_need_dialog.h"
#include "graph/ui/spin_control.h"
#include "planner/analysis_values.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/forced_dialogs.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_fixture.h"
#include "planner/ui/view_metrics.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/first_run_answers.h"
#include "support/first_run_profile.h"
#include "support/food_indexes.h"
#include "support/persons.h"
#include "support/temp_dir.h"

using orvanel::test::kHumanMilk;
using orvanel::test::kReducedFatMilk;

namespace {

// Records the forced dialogs and stores a value only from the given call on, so the
// view has to show a dialog again until its value is there.
class ForcedDialogLog {
 public:
  // With the default of 1 the first call of a kind already stores its answer. With 3, calls one
  // and two of that kind return false and leave the profile alone, and the third stores. The count
  // is kept per kind, so one dialog's cancellations do not use up another's.
  explicit ForcedDialogLog(int storeFromCall = 1)
      : m_runner(RunningUiSession().ForcedDialogs(),
                 [this, storeFromCall](EForcedDialog d, QWidget*) {
                   // Recorded before the early return, so cancelled calls show up in the log as
                   // well.
                   calls.push_back(d);
                   if (++m_count[static_cast<int>(d)] < storeFromCall) return false;
                   orvanel::test::StoreFirstRunAnswer(d, RunningSession().Profile());
                   return true;
                 }) {}
  std::vector<EForcedDialog> calls;

 private:
  // Indexed by the numeric value of EForcedDialog, so a fifth kind of dialog needs a larger array.
  int m_count[4] = {};
  // Last, so the answers stop before what they record goes.
  CScopedForcedDialogRunner m_runner;
};

using E = EForcedDialog;

// The second view is the real proof of storing: it meets the profile the first one left behind,
// and a fresh log must stay empty.
TEST_F(ViewTest, EmptyProfileAsksAboutYouThenTheThreeClassicDialogsInTurnUntilStored) {
  {
    // Lives only in this block, so its runner is gone before the second log installs its own.
    ForcedDialogLog log;
    MakeView();
    EXPECT_EQ(log.calls, (std::vector<E>{E::kAboutYou, E::kCaloricNeed, E::kIntakePreference,
                                         E::kCaloricExpenditure}));
  }
  m_view.reset();
  {
    // A profile that holds the data asks nothing.
    ForcedDialogLog log;
    MakeView();
    EXPECT_TRUE(log.calls.empty());
  }
}

// Each dialog comes up three times in a row before the next kind starts, which shows that the view
// does not move on while a value is still missing: four kinds with three calls each give twelve
// entries.
TEST_F(ViewTest, CancelledForcedDialogsAreShownAgain) {
  ForcedDialogLog log(/*storeFromCall=*/3);
  MakeView();
  EXPECT_EQ(log.calls,
            (std::vector<E>{E::kAboutYou, E::kAboutYou, E::kAboutYou, E::kCaloricNeed,
                            E::kCaloricNeed, E::kCaloricNeed, E::kIntakePreference,
                            E::kIntakePreference, E::kIntakePreference, E::kCaloricExpenditure,
                            E::kCaloricExpenditure, E::kCaloricExpenditure}));
}

// Under the current values About you is all the first run asks: the recommended intake
// and the preferred ranges follow from the person, and the ranges follow the person when
// it changes.
TEST_F(ViewTest, UnderTheCurrentValuesAboutYouIsAllTheFirstRunAsks) {
  CProfile& p = RunningSession().Profile();
  WriteReferenceValues(p, EReferenceValues::kCurrent);
  SPerson woman =
      orvanel::test::MakePerson(ESex::kFemale, 45, 165, 72, 67, 3, EReferenceValues::kCurrent);
  std::vector<E> calls;
  // Answers whatever dialog comes up by writing the confirmed person. No preference or expenditure
  // value is written here, so a further question would show up as a second entry in calls.
  CScopedForcedDialogRunner runner(RunningUiSession().ForcedDialogs(), [&](E d, QWidget*) {
    calls.push_back(d);
    woman.confirmed = true;
    WritePerson(p, woman);
    return true;
  });
  MakeView();
  EXPECT_EQ(calls, std::vector<E>{E::kAboutYou});
  // A reference to the session's own targets, so the checks after the second MakeView see the new
  // numbers without fetching it again.
  const CIntakeTargets& t = RunningSession().IntakeTargets();
  EXPECT_EQ(t.Recommended()[kEnergy], 1200);  // the goal's energy, not the 1850 that keeps her
  EXPECT_EQ(t.Recommended()[kCalcium], 1000);
  // The ranges lie ten percent to either side of the recommended intake: 1000 for calcium gives a
  // low bound of 900, and 1200 for energy gives a high bound of 1320.
  EXPECT_EQ(t.PreferredLow()[kCalcium], 900);
  EXPECT_EQ(t.PreferredHigh()[kEnergy], 1320);
  // The derived bound is in the profile too, not only in the session's targets.
  EXPECT_EQ(ReadProfileText(NipLowKey(9), p), "900");

  // She keeps her weight now (set elsewhere, by orvanel-cli say): the ranges that came
  // from the intake follow at the next window, no question asked.
  woman.goalKg = 72;
  // Written straight to the profile while the old view still stands; the targets are checked only
  // after a new view has read it.
  WritePerson(p, woman);
  m_view.reset();
  MakeView();
  EXPECT_EQ(calls.size(), 1u);
  // The goal now equals the weight of 72, so the energy is the 1850 that keeps it, and the low
  // bound follows as 90 percent of that, 1665.
  EXPECT_EQ(t.Recommended()[kEnergy], 1850);
  EXPECT_EQ(t.PreferredLow()[kEnergy], 1665);
  EXPECT_EQ(ReadProfileText(NipLowKey(1), p), "1665");
}

// A profile that can never hold the values (a file where its folder should be): each
// forced dialog is shown once, one message names the file and the reason, and the day
// goes on with what was entered.
TEST_F(ViewTest, UnwritableProfileAsksOnceSaysWhyOnceAndKeepsTheValues) {
  namespace fs = std::filesystem;
  // The path is taken before the folder is removed. With a plain file in the folder's place, the
  // profile's path runs through something that is not a directory, and the system reports ENOTDIR
  // for it.
  const fs::path folder = RunningSession().Profile().Path().parent_path();
  fs::remove_all(folder);
  orvanel::test::WriteFile(folder, "not a folder");
  QStringList messages;
  // Collects each text and answers OK at once, so the number of messages can be checked at the
  // end.
  CScopedMessageAnswers answers([&](const QString& text, EMessageButtons, EMessageIcon) {
    messages << text;
    return EMessageAnswer::kOk;
  });
  std::vector<E> calls;
  SCaloricNeed entered;
  // Returns true for every kind although nothing can reach the disk, as a user would who presses
  // OK each time. The view must therefore tell an answered dialog from a stored value, or it would
  // ask for ever.
  CScopedForcedDialogRunner runner(RunningUiSession().ForcedDialogs(), [&](E d, QWidget* owner) {
    calls.push_back(d);
    CProfile& p = RunningSession().Profile();
    switch (d) {
      case E::kAboutYou:
        orvanel::test::StoreAboutYouAnswer(p);
        break;
      case E::kCaloricNeed: {
        // The real dialog, as the user changes it and presses OK.
        CCaloricNeedDlg dlg(RunningSession().Profile(), owner);
        for (int i = 0; i < 3; ++i) emit dlg.ControlAs<SpinControl>(169)->Event(kSpinUp);
        emit dlg.ControlAs<SpinControl>(155)->Event(kSpinUp);
        // Read before accept and kept outside the lambda, so the expected intake can be computed
        // from exactly what the dialog held.
        entered = dlg.Values();
        dlg.accept();
        break;
      }
      case E::kIntakePreference:
        WriteProfileText(NipLowKey(1), "7", p);
        break;
      case E::kCaloricExpenditure:
        WriteProfileInt(kCalExpCurrentWeight, 150, p);
        break;
    }
    return true;
  });
  MakeView();
  // One entry per kind: a failed write does not bring the same dialog back.
  EXPECT_EQ(calls, (std::vector<E>{E::kAboutYou, E::kCaloricNeed, E::kIntakePreference,
                                   E::kCaloricExpenditure}));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(
      messages[0].contains(QString::fromStdString(RunningSession().Profile().Path().string())))
      << messages[0].toStdString();
  // Compared with strerror's own text, not a fixed string, because the wording depends on the
  // system.
  EXPECT_TRUE(messages[0].contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
      << messages[0].toStdString();
  EXPECT_EQ(entered.age, 43);
  // The targets come from the entered values even though the file never took them, so the session
  // holds them in memory.
  EXPECT_EQ(RunningSession().IntakeTargets().Recommended(),
            ComputeRecommendedIntake(entered.age, entered.weight, entered.activity));
  // The blocking file is still in place, so the values above cannot have come from a folder
  // created on the way.
  EXPECT_FALSE(fs::is_directory(folder));

  // A second day window of the run asks nothing and says nothing more.
  calls.clear();
  m_view.reset();
  MakeView();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(messages.size(), 1);
}

// The stored texts are uneven on purpose to pin down how bounds are parsed, and the bounds left
// out show the defaults.
TEST_F(ViewTest, InitialUpdateLoadsPreferencesAndQuickInputSettings) {
  CProfile& p = RunningSession().Profile();
  orvanel::test::StoreCaloricNeedAnswer(p);
  orvanel::test::StoreCaloricExpenditureAnswer(p);
  // One bound stored keeps the preference dialog away; the others are the view's defaults.
  WriteProfileText(NipLowKey(1), "10", p);
  // A leading space is skipped, so this reads as 25.
  WriteProfileText(NipLowKey(3), " 25", p);
  WriteProfileText(NipHighKey(3), "80", p);
  // Reading stops at the first character that is not part of the number, so this gives -12; a
  // negative bound is taken as it stands.
  WriteProfileText(NipHighKey(5), "-12x", p);
  WriteProfileInt(kLeftButtonQInput, 0, p);
  WriteProfileInt(kRightButton, 2, p);
  WriteProfileInt(kFatWarningPercent, 45, p);
  // Any value other than -1 would do: the check below shows that starting a view clears what an
  // earlier one left.
  RunningSession().AnalysisValues().SetCurrentCaloricValue(77);
  CVekView* v = MakeView();

  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[1], 10);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[3], 25);
  // Nothing was stored for this bound or for the high bound 9 below, so they show the defaults, 1
  // and 9999.
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[2], 1);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[3], 80);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[5], -12);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[9], 9999);
  EXPECT_EQ(RunningSession().FatWarningLevel().Percent(), 45);
  EXPECT_EQ(RunningSession().AnalysisValues().CurrentCaloricValue(), -1);
  EXPECT_EQ(v->CurrentMeal(), 0);

  SCommandState left, grams, servings;
  EXPECT_TRUE(v->OnUpdateCommand(ID_QINPUT_LEFT_BUTTON, &left));
  v->OnUpdateCommand(ID_QINPUT_GRAMS, &grams);
  v->OnUpdateCommand(ID_QINPUT_SERVINGS, &servings);
  // The left button's setting was stored as 0 and so is unchecked; the right button's mode 2
  // checks servings and leaves grams unchecked.
  EXPECT_FALSE(left.checked);
  EXPECT_FALSE(grams.checked);
  EXPECT_TRUE(servings.checked);
  // Both were set from this test's profile and outlive the view, so they are put back for the
  // tests that follow.
  RunningSession().FatWarningLevel().Set(30);
  RunningSession().ViewState() = SViewState();
}

// A right-button mode out of range in the profile is read as the nearest one, so the
// menu shown and the check mark agree.
TEST_F(ViewTest, RightButtonModeOutOfRangeIsClamped) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  // A stored 9 lies above the range and lands on servings, the last mode; -3 lies below it and
  // lands on grams, the first.
  for (const auto& [stored, checkedId] :
       {std::pair{9, ID_QINPUT_SERVINGS}, std::pair{-3, ID_QINPUT_GRAMS}}) {
    WriteProfileInt(kRightButton, stored, RunningSession().Profile());
    // The mode is read when a view starts, so each stored value needs a new view.
    m_view.reset();
    CVekView* v = MakeView();
    // Walks the command ids from grams to servings, which relies on their being consecutive.
    // Exactly one of them may be checked.
    for (int id = ID_QINPUT_GRAMS; id <= ID_QINPUT_SERVINGS; ++id) {
      SCommandState state;
      v->OnUpdateCommand(id, &state);
      EXPECT_EQ(state.checked, id == checkedId) << stored << " " << id;
    }
  }
  RunningSession().ViewState() = SViewState();
}

TEST_F(ViewTest, ChoosersHoldTheMealsAndGroups) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  ASSERT_EQ(v->MealChooser()->count(), 6);
  // Position 1 and not 0, so a chooser that is off by one would be noticed.
  EXPECT_EQ(v->MealChooser()->itemText(1), "SNACK - Morning");
  // The recent and the favourite foods and the recipes, then the 51 groups.
  ASSERT_EQ(v->GroupChooser()->count(), 54);
  EXPECT_EQ(v->GroupChooser()->itemText(0), "Recent foods");
  EXPECT_EQ(v->GroupChooser()->itemText(1), "Favourite foods");
  EXPECT_EQ(v->GroupChooser()->itemText(2), "Recipes");
  EXPECT_EQ(v->GroupChooser()->itemText(3), "MILK, Milk Drinks");
  // Three special entries and 51 groups make 54, so the last group sits at position 53.
  EXPECT_EQ(v->GroupChooser()->itemText(53), "BEVERAGES, alcoholic");
  EXPECT_EQ(v->MealChooser()->currentIndex(), 0);
  // With no food eaten yet the first group is shown.
  EXPECT_EQ(v->GroupChooser()->currentIndex(), CFoodChooser::kFirstGroupPosition);
}

// The view is built by hand here because it needs the frame, which records the notices it is sent.
TEST_F(ViewTest, InitialUpdateEndsByTellingItsWindowTheCaloricValue) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CCaloricLogFrame frame;
  auto* doc = new CVekDoc;
  auto* v = new CVekView(RunningUiSession().ViewParts(), doc, &frame);
  // The view now owns the document and deletes it with itself.
  doc->setParent(v);
  // Comes before OnInitialUpdate, so that the notices sent during the update are recorded.
  frame.Watch(v);
  v->resize(632, 380);
  v->OnInitialUpdate();
  ASSERT_FALSE(frame.notices.empty());
  // Only the last notice is checked, since the update may send others before it. The pair of -1
  // matches the cleared caloric value.
  EXPECT_EQ(frame.notices.back(), std::make_pair(-1, -1));
  frame.notices.clear();
  v->NotifyCaloricValue(321);
  EXPECT_EQ(frame.notices, (std::vector<std::pair<int32_t, int32_t>>{{321, 321}}));
}

TEST_F(ViewTest, FindCommandsNeedADayWithWeight) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  auto* doc = new CVekDoc;
  CVekView* empty = MakeView(doc);
  SCommandState s;
  // The return value says that the view handles the command, and the state says whether it can be
  // used now: a disabled command still returns true.
  EXPECT_TRUE(empty->OnUpdateCommand(ID_FIND_LOWEST, &s));
  EXPECT_FALSE(s.enabled);
  SCommandState cut;
  empty->OnUpdateCommand(ID_EDIT_CUT_MEAL, &cut);
  EXPECT_FALSE(cut.enabled);

  auto* full = new CVekDoc;
  // A single entry of 246 grams is enough to enable both the find and the copy command.
  full->Meal(0).Append(CFood(kHumanMilk, 246));
  CVekView* v = MakeView(full);
  SCommandState f, c;
  v->OnUpdateCommand(ID_FIND_HIGHEST, &f);
  v->OnUpdateCommand(ID_EDIT_COPY_MEAL, &c);
  EXPECT_TRUE(f.enabled);
  EXPECT_TRUE(c.enabled);
  SCommandState about;
  EXPECT_TRUE(v->OnUpdateCommand(ID_APP_ABOUT, &about));  // a day window's About is the view's
  EXPECT_TRUE(about.enabled);
}

TEST_F(ViewTest, SearchModeAndBack) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  EXPECT_FALSE(v->InSearchMode());
  ASSERT_TRUE(v->OnCommand(ID_OPTIONS_SEARCH_MODE));
  // isVisibleTo asks whether the control would show if the view did, so these checks also hold
  // while the view itself is not on screen.
  EXPECT_FALSE(v->GroupChooser()->isVisibleTo(v));
  EXPECT_FALSE(v->NormalOrderButton()->isVisibleTo(v));
  EXPECT_FALSE(v->ReverseOrderButton()->isVisibleTo(v));
  EXPECT_TRUE(v->SearchField()->isVisibleTo(v));
  EXPECT_TRUE(v->GlobalSearchButton()->isVisibleTo(v));
  EXPECT_TRUE(v->LocalSearchButton()->isVisibleTo(v));
  EXPECT_FALSE(v->SearchButton()->isVisibleTo(v));
  // An empty field that says what it is for, with the focus, ready for the text.
  EXPECT_EQ(v->SearchField()->text(), "");
  EXPECT_EQ(v->SearchField()->placeholderText(), "Type to find a food — Ctrl+F");
  // Focus is demanded only of a visible view; one that is not on screen passes.
  EXPECT_TRUE(v->SearchField()->hasFocus() || !v->isVisible());

  ASSERT_TRUE(v->OnCommand(ID_OPTIONS_GROUPS_MODE));
  EXPECT_TRUE(v->GroupChooser()->isVisibleTo(v));
  EXPECT_TRUE(v->NormalOrderButton()->isVisibleTo(v));
  EXPECT_TRUE(v->SearchField()->isVisibleTo(v));  // always in sight
  EXPECT_FALSE(v->GlobalSearchButton()->isVisibleTo(v));
}

TEST_F(ViewTest, FatIndicatorFollowsTheLevel) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  CNutrients at30;
  // 10 g of fat at 9 kcalories each are 90, which is 30 percent of 300. That equals the level, and
  // reaching the level already warns.
  at30[kEnergy] = 300;
  at30[kProtein] = 5;
  at30[kTotalFat] = 10;
  v->ShowFatIndicator(at30);
  EXPECT_TRUE(v->FatWarningButton()->isVisibleTo(v));
  EXPECT_FALSE(v->FatOkButton()->isVisibleTo(v));
  EXPECT_TRUE(v->ItemAnalysisButton()->isVisibleTo(v));
  // One id serves both pictures: Control returns the one that is showing, so callers need not know
  // which it is.
  EXPECT_EQ(v->Control(IDC_FAT_INDICATOR), v->FatWarningButton());
  // The same 90 kcalories of 310 are 29 percent, just below the level, so the other picture takes
  // over.
  at30[kEnergy] = 310;  // 29 %
  v->ShowFatIndicator(at30);
  EXPECT_TRUE(v->FatOkButton()->isVisibleTo(v));
  EXPECT_EQ(v->Control(IDC_FAT_INDICATOR), v->FatOkButton());
  v->HideFatIndicator();
  EXPECT_FALSE(v->FatOkButton()->isVisibleTo(v));
  EXPECT_FALSE(v->ItemAnalysisButton()->isVisibleTo(v));
}

TEST_F(ViewTest, LayoutFollowsEveryResizeAndStopsAtTheLeastSize) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  // With no fixed layout given, the view works out its own from its size, which is what this test
  // is about.
  m_layout.emplace(RunningUiSession().Views(), std::nullopt);
  auto* doc = new CVekDoc;
  m_view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
  doc->setParent(m_view.get());
  m_view->resize(700, 500);
  m_view->OnInitialUpdate();
  ASSERT_NE(m_view->Layout(), nullptr);
  EXPECT_EQ(m_view->Layout()->r, (SRect{0, 0, 700, 500}));
  const SViewSize least = MinimumViewSize(MeasureViewMetrics(*m_view));
  EXPECT_EQ(m_view->minimumSize(), QSize(least.width, least.height));

  m_view->show();  // a hidden widget hears of its new size only once shown
  // The smallest size comes last, after two large ones, so shrinking is covered as well as
  // growing.
  for (const QSize size : {QSize(1000, 650), QSize(1600, 1000), QSize(least.width, least.height)}) {
    m_view->resize(size);
    // The expected layout is computed from the view's present metrics, so the check does not
    // depend on the font of the machine.
    const SViewLayout want = ComputeViewLayout(MeasureViewMetrics(*m_view));
    EXPECT_EQ(m_view->Layout()->r, (SRect{0, 0, size.width(), size.height()}));
    const SRect eat = want.eatButton;
    EXPECT_EQ(m_view->EatButton()->geometry(), QRect(eat.left, eat.top, eat.Width(), eat.Height()))
        << size.width() << "x" << size.height();
    EXPECT_EQ(m_view->SortAscendingButton()->pos(),
              QPoint(want.sortAscendingLeft, want.sortAscendingTop));
    // Every control stays inside the view.
    for (const auto& [id, w] : m_view->Controls()->All()) {
      EXPECT_TRUE(m_view->rect().contains(w->geometry())) << id << " at " << size.width();
    }
  }
}

TEST_F(ViewTest, ClosingTheViewDeletesTheDaysEntries) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  // Declared outside the block so that it outlives the view and can be examined afterwards.
  CVekDoc doc;
  doc.Meal(0).Append(CFood(kHumanMilk, 246));
  doc.Meal(5).Append(CFood(kReducedFatMilk, 10));
  {
    CVekView v(RunningUiSession().ViewParts(), &doc);
    v.resize(632, 380);
    v.OnInitialUpdate();
    // 246 and 10 grams from two different meals, so the entries were there and counted before the
    // view closed.
    EXPECT_EQ(v.Analysis().m_dayTotal[kWeight], 256);
  }
  // The document still exists but is empty: the view's end removed the entries, not the
  // document's.
  EXPECT_EQ(doc.Day().EntryCount(), 0u);
}

TEST_F(ViewTest, FocusMakesTheViewActiveAndGoesToIEat) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* a = MakeView();
  CVekDoc docB;
  CVekView b(RunningUiSession().ViewParts(), &docB);
  b.resize(632, 380);
  b.OnInitialUpdate();
  a->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(a));
  // The focus is given to the view itself, which hands it on to the I Eat button.
  a->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(RunningUiSession().Views().activeView, a);
  EXPECT_EQ(QApplication::focusWidget(), a->EatButton());
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  // Here a child takes the focus directly, and that too must make its view the active one.
  b.DeleteButton()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(RunningUiSession().Views().activeView, &b);
}

}  // namespace
