/*
 * Runs the whole application inside the test process and drives it by command ids, key and mouse
 * events, drops, command lines and hand-overs, then checks the resulting windows, messages, files
 * and profile. The fixture builds the application but does not start it: tests that need the frame
 * call InitInstance first, with the arguments they want. Message boxes, file names, the clock and
 * the splash are scripted, so an answer must be queued before the action that asks for it. Closed
 * windows go through deferred deletion, which is why tests flush events before they look again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/ui/about_box.h"
#include "app/ui/app.h"
#include "app/ui/child_frame.h"
#include "app/ui/command_manager.h"
#include "app/ui/doc_manager.h"
#include "app/ui/help_window.h"
#include "app/ui/instance_channel.h"
#include "app/ui/main_frame.h"
#include "app/ui/status_bar.h"
#include "app/ui/termination.h"
#include "base/profile.h"
#include "base/ui/file_name.h"
#include "base/ui/message_box.h"
#include "base/ui/print_setup.h"
#include "calc/caloric_equivalence.h"
#include "day/day_file.h"
#include "day/day_file_lock.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "planner/analysis_values.h"
#include "planner/food_list.h"
#include "planner/meal_clipboard.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/forced_dialogs.h"
#include "planner/ui/popup_menu.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// One recorded message box: its text with the button set and icon that were asked for, so a test
// can check the whole request after the box has been answered.
struct SMessage {
  QString text;
  EMessageButtons buttons;
  EMessageIcon icon;
};

// A running application with a scripted user: message answers are queued, every
// message is recorded, and the splash is a plain widget whose closing is watched.
class ShellTest : public ::testing::Test {
 protected:
  // InitInstance is left to the tests because its arguments decide what opens. The message handler
  // is installed before the application exists, so a message shown during start-up is recorded and
  // answered too and does not wait for a real user.
  void SetUp() override {
    m_profile = std::make_unique<CProfile>(CProfile::DefaultPath());
    AnswerFromQueue();
    m_app = std::make_unique<CApp>(m_profile.get());
    // The lambda reads m_now at each call, so a test moves time forward by changing the member; no
    // real waiting is involved.
    m_app->SetClock([this] { return m_now; });
    // This replaces the splash of m_app alone. A test that builds a CApp of its own and sets no
    // factory gets the real splash window.
    m_app->SetSplashFactory([](QWidget* frame) { return new QWidget(frame); });
  }
  void TearDown() override {
    m_app.reset();
    Flush();
    m_messageAnswers.reset();
    m_fileIo.reset();
    m_helpRoot.reset();
  }

  // Records every message and answers with the queued answers, then OK.
  void AnswerFromQueue() {
    // emplace on a filled optional destroys the old handler before it builds the new one, so
    // calling this again brings the queue back after a test has put in a handler of its own.
    m_messageAnswers.emplace([this](const QString& text, EMessageButtons b, EMessageIcon i) {
      m_messages.push_back({text, b, i});
      if (m_answers.empty()) return EMessageAnswer::kOk;
      EMessageAnswer a = m_answers.front();
      m_answers.pop_front();
      return a;
    });
  }

  // processEvents alone does not deliver DeferredDelete events, so these are sent first; without
  // that step, windows closed with deleteLater would linger and later checks could still meet
  // them.
  static void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  CMainFrame* Frame() const { return m_app->MainFrame(); }
  QList<CChildFrame*> Days() const { return Frame()->Documents().Frames(); }
  // Names are taken relative to the test's temporary folder. An empty name gives the folder itself
  // with a trailing separator, which is how the tests below refer to it.
  QString Path(const char* name) const {
    return QString::fromStdString((orvanel::test::TestDir() / name).string());
  }
  // A day file with one breakfast entry, written through the program's own Save.
  QString SavedDay(const char* name) {
    // The document is gone by the time the caller has the path, so no open window holds the file
    // when a test opens it. A count of 1 in meal 0 is what later checks look for to see that the
    // content arrived.
    auto doc = std::make_unique<CVekDoc>();
    doc->Meal(0).Append(CFood(0, 246));
    EXPECT_TRUE(doc->OnSaveDocument(Path(name)));
    return Path(name);
  }
  QStringList MenuTitles() const {
    QStringList t;
    for (QAction* a : Frame()->menuBar()->actions()) t << a->text();
    return t;
  }
  // The first argument is a menu bar id, 2 without a day and 3 with one; the second is a position
  // in that bar, so ItemTexts(3, 4) lists Options. Hidden actions are left out and a separator
  // becomes "-", which gives the menu as the user sees it.
  QStringList ItemTexts(int bar, int menu) const {
    QStringList t;
    for (QAction* a : Frame()->Menus(bar)[static_cast<size_t>(menu)]->actions()) {
      if (a->isVisible()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return t;
  }
  SCommandState State(int id) const { return Frame()->Commands().Query(id); }

  // Declared before m_app, which is given a raw pointer to it: members are destroyed in reverse
  // order, so the profile outlives the application even without TearDown.
  std::unique_ptr<CProfile> m_profile;
  std::unique_ptr<CApp> m_app;
  std::vector<SMessage> m_messages;
  std::deque<EMessageAnswer> m_answers;
  // The test's answers and stand-ins, ended after the application in TearDown.
  std::optional<CScopedMessageAnswers> m_messageAnswers;
  std::optional<CScopedDayFileIo> m_fileIo;
  std::optional<CScopedHelpRoot> m_helpRoot;
  // File dialogs take their names from this queue. An empty string stands for a dialog the user
  // cancelled.
  CScopedFileDialogAnswers m_fileNames;
  uint32_t m_now = 1000;
};

// --- start-up and command line ---

TEST_F(ShellTest, EmptyCommandLineMakesOneDayAndTheSplash) {
  // The list holds arguments without the program name, so an empty one is a plain start: one new
  // day, the splash, and menu bar 3, the one used while a day is open.
  ASSERT_TRUE(m_app->InitInstance({}));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->Title(), "VM1");
  EXPECT_TRUE(m_app->SplashOpen());
  EXPECT_TRUE(Frame()->isMaximized());
  EXPECT_EQ(Frame()->MenuBarId(), 3);
}

// A screen reader names every toolbar button by what it does, without the menu's key text,
// the buttons of commands that are in no menu too.
TEST_F(ShellTest, ToolbarButtonsAreNamedForAScreenReader) {
  ASSERT_TRUE(m_app->InitInstance({}));
  const QList<QToolButton*> buttons = Frame()->findChildren<QToolButton*>();
  int named = 0;
  for (QToolButton* b : buttons) {
    // Qt makes tool buttons of its own, such as the extension button of a toolbar. They carry no
    // command, so there is no name to demand of them.
    if (b->defaultAction() == nullptr) continue;
    const QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << b->defaultAction()->data().toInt();
    EXPECT_FALSE(name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('&')))
        << name.toStdString();
    ++named;
  }
  // The toolbar alone has twelve command buttons. The lower bound keeps the test from passing when
  // the search finds no buttons and the loop checks nothing.
  EXPECT_GE(named, 12);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Frame()->findChild<QToolBar*>()->widgetForAction(
                                                      Frame()->Commands().Action(ID_FIND_LOWEST)))
                ->text(QAccessible::Name),
            QStringLiteral("Find food lowest in a nutrient"));
}

// The main window's size, place and maximised state are kept in the profile when it closes
// and come back at the next start; a place no screen shows any more is not restored.
TEST_F(ShellTest, WindowPlacementIsKeptAndRestored) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The first two places lie on the primary screen and must come back exactly. The third starts
  // 2000 pixels past its right edge, so restoring it unchanged would put the window where nobody
  // can reach it.
  const struct {
    QRect place;
    bool maximised;
    bool kept;  // else it comes back on the screen, wherever that puts it
  } cases[] = {
      {QRect(60, 40, 500, 380), false, true},
      {QRect(30, 20, 640, 420), true, true},
      {QRect(screen.right() + 2000, 10, 500, 380), false, false},
  };
  for (const auto& c : cases) {
    {
      // Both applications use the same profile object, so the second reads what the first stored
      // on closing. The inner block destroys the first before the second is built, as in two
      // separate runs.
      CApp before(m_profile.get());
      ASSERT_TRUE(before.InitInstance({QStringLiteral("/e")}));
      CMainFrame* f = before.MainFrame();
      // A new frame may start maximised, so it is made normal before setGeometry. Maximising comes
      // last, which leaves the given place as the normal geometry that must survive the restart.
      f->showNormal();
      f->setGeometry(c.place);
      if (c.maximised) f->showMaximized();
      Flush();
      ASSERT_EQ(f->isMaximized(), c.maximised);
      ASSERT_TRUE(f->close());
    }
    Flush();
    CApp after(m_profile.get());
    ASSERT_TRUE(after.InitInstance({QStringLiteral("/e")}));
    Flush();
    CMainFrame* f = after.MainFrame();
    EXPECT_EQ(f->isMaximized(), c.maximised) << c.place.x();
    // While the window is maximised, geometry() is the rectangle that fills the screen; the place
    // it would return to is in normalGeometry(), and that is the one compared with the case.
    const QRect normal = c.maximised ? f->normalGeometry() : f->geometry();
    if (c.kept) {
      EXPECT_EQ(normal, c.place);
    } else {
      EXPECT_TRUE(screen.contains(normal.center())) << normal.x() << "," << normal.y();
    }
    f->close();
    Flush();
  }
}

TEST_F(ShellTest, DashOrSlashEOpensNothing) {
  for (const char* line : {"/e", "-E", "/E"}) {
    // A start happens once for an application object, so each spelling gets a fresh CApp and the
    // fixture's own stays unstarted here. Dash and slash, and both letter cases, must give the
    // same result: no day, menu bar 2, no splash.
    CApp app(m_profile.get());
    ASSERT_TRUE(app.InitInstance({QString::fromLatin1(line)}));
    EXPECT_TRUE(app.MainFrame()->Documents().Frames().isEmpty()) << line;
    EXPECT_EQ(app.MainFrame()->MenuBarId(), 2) << line;
    EXPECT_FALSE(app.SplashOpen()) << line;
  }
}

TEST_F(ShellTest, FileOnTheCommandLineOpensWithoutSplash) {
  const QString path = SavedDay("with space.ov3");
  // The arguments arrive already split, so the space belongs to the one path and must not be taken
  // for a separator.
  ASSERT_TRUE(m_app->InitInstance({path}));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->PathName(), path);
  EXPECT_EQ(Days()[0]->Document()->Day().Meal(0).Count(), 1u);
  EXPECT_FALSE(m_app->SplashOpen());
  EXPECT_TRUE(m_messages.empty());
}

// A profile of many megabytes is damage: one message names it, and the program starts.
TEST_F(ShellTest, AProfileOverTheLimitIsNamedOnceAtStart) {
  const std::filesystem::path profile = CProfile::Instance().Path();
  std::filesystem::create_directories(profile.parent_path());
  // One byte past kMaxBytes is already refused. The size compared at the end shows that start-up
  // did not replace the oversized file with a new, shorter one.
  orvanel::test::WriteFile(profile, std::string(CProfile::kMaxBytes + 1, 'x'));
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_TRUE(m_messages[0].text.contains(QString::fromStdString(profile.string())));
  EXPECT_EQ(std::filesystem::file_size(profile), CProfile::kMaxBytes + 1);
}

TEST_F(ShellTest, MissingFileOnTheCommandLineRunsWithNoDay) {
  const QString path = Path("absent.ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  // Naming a file already rules out the new day of an empty command line, so when the open fails
  // the frame is left with no day at all and just the one message.
  EXPECT_TRUE(Days().isEmpty());
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(
      m_messages[0].text,
      path +
          "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
  EXPECT_EQ(m_messages[0].icon, EMessageIcon::kExclamation);
}

// Each argument is a day of its own; a name that is not UTF-8 opens and keeps its bytes.
TEST_F(ShellTest, EveryFileOfTheCommandLineOpensKeepingItsBytes) {
  const QString a = SavedDay("a.ov3"), b = SavedDay("b.ov3");
  // The hex escape ends at the dot, because a dot is no hex digit. A single 0xE9 byte followed by
  // a dot is not valid UTF-8, so an ordinary conversion to QString would replace it and the file
  // could not be found again.
  const std::string odd = "caf\xE9.ov3";
  fs::copy_file(a.toStdString(), orvanel::test::TestDir() / odd);
  const char* argv[] = {"orvanel", "a.ov3", "-e", "b.ov3", odd.c_str()};
  // The program name is dropped, so five entries give four arguments, "-e" among them. The other
  // three are files, and "-e" between them does not keep them from opening. They are given as
  // relative names, while the documents report full paths.
  const QStringList arguments = CApp::ArgumentsOf(5, argv);
  ASSERT_EQ(arguments.size(), 4);
  EXPECT_EQ(EncodeFileName(arguments[3]).toStdString(), odd);
  ASSERT_TRUE(m_app->InitInstance(arguments));
  for (const SMessage& m : m_messages) ADD_FAILURE() << m.text.toStdString();
  ASSERT_EQ(Days().size(), 3);
  EXPECT_EQ(Days()[0]->Document()->PathName(), a);
  EXPECT_EQ(Days()[1]->Document()->PathName(), b);
  EXPECT_EQ(EncodeFileName(Days()[2]->Document()->PathName()).toStdString(),
            (orvanel::test::TestDir() / odd).string());
  EXPECT_EQ(Days()[2]->Document()->Day().Meal(0).Count(), 1u);
  EXPECT_FALSE(m_app->SplashOpen());
}

// --- splash ---

TEST_F(ShellTest, SplashClosesAtTheFirstIdleMomentAfter2500Ms) {
  m_now = 0xFFFFF000u;  // the millisecond count wraps during the splash
  ASSERT_TRUE(m_app->InitInstance({}));
  m_now += 2400;
  EXPECT_TRUE(m_app->OnIdle());
  EXPECT_TRUE(m_app->SplashOpen());
  // The limit is strict: at 2400 and at exactly 2500 milliseconds the splash is still open, and at
  // 2600 it closes. OnIdle returns true while it waits, which asks for another idle call, and
  // false once the splash is gone and nothing is left to do.
  m_now += 100;
  EXPECT_TRUE(m_app->OnIdle());
  EXPECT_TRUE(m_app->SplashOpen());
  m_now += 100;
  EXPECT_FALSE(m_app->OnIdle());
  EXPECT_FALSE(m_app->SplashOpen());
}

// Idle work that changed something each time would keep the program busy forever.
TEST_F(ShellTest, IdleWorkSettles) {
  ASSERT_TRUE(m_app->InitInstance({}));
  Frame()->ActiveDocument()->SetModified();
  // The first pass may still bring titles and actions in line with the modified mark. Counting
  // starts after it, so the two passes that follow have nothing new to show and must cause no
  // change events.
  m_app->OnIdle();
  struct Counter : QObject {
    int changes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      switch (e->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
        case QEvent::ActionChanged:
          ++changes;
          break;
        default:
          break;
      }
      // Returning false passes the event on to its receiver, so counting does not change what the
      // program does.
      return false;
    }
  } counter;
  // A filter on the application object sees the events of the widgets and actions in this thread,
  // so a change made anywhere in the frame is counted.
  qApp->installEventFilter(&counter);
  m_app->OnIdle();
  m_app->OnIdle();
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.changes, 0);
}

TEST_F(ShellTest, KeyPressClosesSplashAndStillReachesItsTarget) {
  ASSERT_TRUE(m_app->InitInstance({}));
  // The edit is a window of its own, outside the frame and the splash. The splash can close here
  // only if the application watches input meant for other widgets as well, and the letter in the
  // edit shows that the key was not swallowed.
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(m_app->SplashOpen());
  QTest::keyClick(&edit, Qt::Key_A);
  EXPECT_FALSE(m_app->SplashOpen());
  EXPECT_EQ(edit.text(), "a");
}

TEST_F(ShellTest, MousePressClosesSplashAndStillReachesItsTarget) {
  ASSERT_TRUE(m_app->InitInstance({}));
  QToolBar* bar = Frame()->ToolBar();
  ASSERT_TRUE(m_app->SplashOpen());
  // widgetForAction gives the button that the user would press, so the click goes through event
  // delivery and does not simply trigger the action.
  QWidget* toggle = bar->widgetForAction(Frame()->Commands().Action(ID_FILE_NEW));
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_FALSE(m_app->SplashOpen());
  EXPECT_EQ(Days().size(), 2);  // the click on New still made a day
}

TEST_F(ShellTest, TheRealSplashShowsNameLineAndNotice) {
  // No splash factory is set on this application, so InitInstance builds the real splash window,
  // which the cast below depends on.
  CApp app(m_profile.get());
  ASSERT_TRUE(app.InitInstance({}));
  auto* splash = qobject_cast<CSplashWnd*>(app.Splash());
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->ItemText(400), "Velmora Orvanel");
  EXPECT_EQ(splash->ItemText(404), "Diet and nutrition planner");
  for (int id = 405; id <= 410; ++id) EXPECT_FALSE(splash->ItemText(id).isEmpty()) << id;
  EXPECT_EQ(splash->Control(130)->size(), QSize(72, 72));
}

// --- About box ---

TEST_F(ShellTest, AboutBoxTexts) {
  CAboutDlg about;
  ASSERT_TRUE(about.IsValid());
  EXPECT_EQ(about.windowTitle(), "About Velmora Orvanel");
  EXPECT_EQ(about.ItemText(400), "Velmora Orvanel");
  for (int id : {402, 403, 404}) {
    EXPECT_FALSE(about.ItemText(id).isEmpty()) << id;
    EXPECT_FALSE(about.ItemText(id).startsWith('(')) << id;
  }
  EXPECT_TRUE(about.ItemText(131).endsWith(" KB Free"));
  EXPECT_EQ(about.ItemText(134), "Present");
  EXPECT_TRUE(about.ItemText(135).endsWith(" KB Free"));
  // The credits name every source of the current reference values, and all of them show.
  const QString credits = about.ItemText(136);
  for (const char* source :
       {"Dietary Reference Intakes", "National Academies", "sodium and potassium 2019", "CDRR",
        "AMDR", "Dietary Guidelines for Americans 2020-2025", "Mifflin MD, St Jeor ST",
        "Am J Clin Nutr 1990;51:241-7", "Hall KD", "Lancet 2011;378:826-37", "WHO BMI"})
    EXPECT_TRUE(credits.contains(QLatin1String(source))) << source;
  QLabel* creditsLabel = about.Label(136);
  ASSERT_NE(creditsLabel, nullptr);
  // heightForWidth tells how tall the wrapped text is at the label's present width. If that were
  // more than the label's height, the last lines of the credits would be cut off.
  EXPECT_LE(creditsLabel->heightForWidth(creditsLabel->width()), creditsLabel->height());
  // The icon picture: black frame, dark grey shadow right and below, the icon inside.
  QWidget* picture = about.Control(130);
  ASSERT_EQ(picture->size(), QSize(72, 72));
  const QImage img = picture->grab().toImage();
  // On a scaled display the grabbed image has more pixels than the widget has logical units. With
  // a ratio of 2, at(67, 30) reads image pixel (134, 60), so the coordinates below stay those of
  // the 72 by 72 picture.
  const qreal r = img.devicePixelRatio();
  auto at = [&](int x, int y) { return img.pixelColor(int(x * r), int(y * r)); };
  // Column 0 and column 67 are the left and right edges of the frame, and column 70 lies in the
  // shadow beside it. The same column in row 1 is still background, because the shadow begins
  // below the top of the frame.
  EXPECT_EQ(at(0, 30), QColor(Qt::black));
  EXPECT_EQ(at(67, 30), QColor(Qt::black));
  EXPECT_EQ(at(70, 40), QColor(Qt::darkGray));
  EXPECT_EQ(at(40, 70), QColor(Qt::darkGray));
  EXPECT_EQ(at(70, 1), about.palette().color(QPalette::Window));   // no shadow at the top
  EXPECT_NE(at(34, 34), about.palette().color(QPalette::Window));  // the icon
}

TEST_F(ShellTest, AboutCommandOpensTheSameBoxWithAndWithoutADay) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  QStringList captions;
  // SendCommand does not return while the box is open, so the closing is queued beforehand and
  // runs in the box's own event loop. If no modal window is up, "none" is recorded and the
  // comparison at the end fails.
  auto closeIt = [&captions] {
    QWidget* modal = QApplication::activeModalWidget();
    captions << (modal ? modal->windowTitle() : QStringLiteral("none"));
    if (modal) static_cast<QDialog*>(modal)->accept();
  };
  QTimer::singleShot(0, closeIt);
  EXPECT_TRUE(Frame()->SendCommand(ID_APP_ABOUT));
  // With a day open the view takes the About command ahead of the application, so the second round
  // checks a different handler for the same box.
  Frame()->SendCommand(ID_FILE_NEW);
  QTimer::singleShot(0, closeIt);
  EXPECT_TRUE(Frame()->SendCommand(ID_APP_ABOUT));
  EXPECT_EQ(captions, QStringList({"About Velmora Orvanel", "About Velmora Orvanel"}));
}

// --- menus, toolbar, status bar ---

TEST_F(ShellTest, MenuBarTwoWithoutDayThreeWithOne) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  EXPECT_EQ(MenuTitles(), QStringList({"&File", "&View", "&Tools", "&Help"}));
  // While the list of recent files is empty, a single "Recent File" row holds its place between
  // the separators.
  EXPECT_EQ(ItemTexts(2, 0),
            QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "-",
                         "P&rint Setup...", "-", "Recent File", "-", "E&xit\tCtrl+Q"}));
  Frame()->SendCommand(ID_FILE_NEW);
  EXPECT_EQ(MenuTitles(),
            QStringList({"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));
  EXPECT_EQ(
      ItemTexts(3, 0),
      QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "&Close", "&Save\tCtrl+S",
                   "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view...", "&Export PDF...",
                   "P&rint Setup...", "-", "Recent File", "-", "E&xit\tCtrl+Q"}));
  EXPECT_EQ(ItemTexts(3, 1),
            QStringList({"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t Meal\tCtrl+X",
                         "&Copy Meal\tCtrl+C", "&Paste Meal\tCtrl+V", "C&lear Meal"}));
  // Undo names the step it takes back, and is greyed while there is none.
  SCommandState undo = Frame()->Commands().Query(ID_EDIT_UNDO);
  EXPECT_FALSE(undo.enabled);
  EXPECT_EQ(undo.text, "&Undo");
  CVekView* view = Frame()->ActiveView();
  // Selecting a food and pressing the button goes through the editor and leaves one undoable step,
  // whose name is added to the plain "&Undo". Undoing it moves the step to the other side, so Redo
  // then carries the same name.
  view->FoodList()->SetCurSel(0);
  view->EatButton()->click();
  undo = Frame()->Commands().Query(ID_EDIT_UNDO);
  EXPECT_TRUE(undo.enabled);
  EXPECT_EQ(undo.text, "&Undo Add Food");
  EXPECT_TRUE(Frame()->SendCommand(ID_EDIT_UNDO));
  EXPECT_EQ(Frame()->Commands().Query(ID_EDIT_REDO).text, "&Redo Add Food");
  EXPECT_EQ(
      ItemTexts(3, 4),
      QStringList({"&Search Mode", "Food &Groups Mode", "&Personal Food Database",
                   "Add Food from &USDA Table...", "&Edit Personal Foods...", "-",
                   "Re&verse Food Group List", "Sort Foods &Ascending...\tCtrl+Shift+Up",
                   "Sort Foods &Descending...\tCtrl+Shift+Down", "-", "Choose Printer &Font ...",
                   "Choose Screen &Color ...", "-", "Set Fat &Warning Level ...",
                   "Set &Nutrient Intake Preference ...", "&Reference Values", "-",
                   "&Left Mouse Button Quick Input On", "&Right Mouse Button Options"}));
  QList<QAction*> options = Frame()->Menus(3)[4]->actions();
  ASSERT_TRUE(options.last()->menu() != nullptr);
  EXPECT_EQ(options.last()->text(), "&Right Mouse Button Options");
  EXPECT_EQ(options.last()->menu()->actions().size(), 3);
  EXPECT_EQ(ItemTexts(3, 3), ItemTexts(2, 2));  // the same Tools menu
  // The Window menu lists the open days, the active one checked.
  Frame()->SendCommand(ID_FILE_NEW);
  QMenu* window = Frame()->Menus(3)[5];
  // The list of days is brought up to date when the menu is about to open. Nothing opens it here,
  // so the signal is emitted by hand; without it the actions read below would be out of date.
  emit window->aboutToShow();
  EXPECT_EQ(ItemTexts(3, 5),
            QStringList({"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 VM1", "&2 VM2"}));
  EXPECT_TRUE(window->actions().last()->isChecked());
  EXPECT_FALSE(window->actions()[4]->isCheckable());  // no empty box beside the others
  // Three commands and a separator come first, so index 4 is "&1 VM1". VM2 is active at this
  // point, and the trigger has to bring the other day to the front.
  window->actions()[4]->trigger();
  EXPECT_EQ(Frame()->ActiveDocument()->Title(), "VM1");
  // Closing the second day first keeps index 0 valid for the remaining one, whether or not the
  // closed window has already left the list.
  Days()[1]->CloseWithoutAsking();
  Days()[0]->CloseWithoutAsking();
  Flush();
  emit window->aboutToShow();
  // With no day left, the separator and the numbered rows are gone and the three window commands
  // remain.
  EXPECT_EQ(ItemTexts(3, 5).size(), 3);
  EXPECT_EQ(Frame()->MenuBarId(), 2);
  EXPECT_EQ(Frame()->windowTitle(), "Orvanel");
}

TEST_F(ShellTest, ToolbarHasElevenButtonsInOrder) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  QStringList order;
  for (QAction* a : Frame()->ToolBar()->actions()) {
    // Each action carries its command id as data, so the row can be compared as one string of
    // numbers with "-" for the gaps.
    order << (a->isSeparator() ? QStringLiteral("-") : QString::number(a->data().toInt()));
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->icon().isNull());
      EXPECT_EQ(Frame()->ToolBar()->widgetForAction(a)->size(), QSize(24, 22));
    }
  }
  EXPECT_EQ(order.join(' '),
            "57600 57601 57603 - 57607 57664 - 32936 32937 - 57635 57634 57637 57633 - 57668");
  // Toolbar and status bar toggle, and their items show the state.
  EXPECT_TRUE(State(ID_VIEW_TOOLBAR).checked);
  Frame()->SendCommand(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(Frame()->ToolBar()->isHidden());
  EXPECT_FALSE(State(ID_VIEW_TOOLBAR).checked);
  // An item that is off is not just unchecked but not checkable, so the menu draws no empty box
  // beside it. Turning the toolbar on again has to make the item checkable before it can show the
  // mark.
  EXPECT_FALSE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isChecked());
  EXPECT_FALSE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isCheckable());
  Frame()->SendCommand(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isChecked());
  Frame()->SendCommand(ID_VIEW_STATUS_BAR);
  EXPECT_TRUE(Frame()->StatusPanes()->isHidden());
  EXPECT_FALSE(State(ID_VIEW_STATUS_BAR).checked);
}

TEST_F(ShellTest, StatusBarPromptsIdleTextAndIndicators) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  CStatusBar* bar = Frame()->StatusPanes();
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");
  QAction* bmi = Frame()->Commands().Action(ID_TOOLS_BMI);
  EXPECT_EQ(bmi->statusTip(), "Determine your body mass index");
  // This sends the status tip the way hovering over the menu item does, so the text has to reach
  // the pane through the frame's event handling.
  bmi->showStatusText(Frame()->menuBar());
  EXPECT_EQ(bar->MessageText(), "Determine your body mass index");
  // Qt sends an empty tip when the pointer leaves an item. It must bring back the idle text and
  // not leave the pane blank.
  QStatusTipEvent none{QString()};
  QCoreApplication::sendEvent(Frame(), &none);
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");

  // A prompt whose button never heard the pointer leave (a popup held the mouse) goes at
  // the next idle moment; one whose button is still under the pointer stays.
  QWidget* save = Frame()->ToolBar()->widgetForAction(Frame()->Commands().Action(ID_FILE_SAVE));
  QStatusTipEvent prompt{save->statusTip()};
  // The prompt is sent by hand while the pointer rests on the Save button, so the idle check finds
  // the two in agreement and keeps it. Moving the pointer to the middle of the frame, with no
  // further event, makes the prompt stale.
  QCursor::setPos(save->mapToGlobal(save->rect().center()));
  QCoreApplication::sendEvent(Frame(), &prompt);
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "Save the active document");
  QCursor::setPos(Frame()->mapToGlobal(Frame()->rect().center()));
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");
  // The pointer is not on a button now, so an idle check that cleared any text without a button
  // under the pointer would wipe this message out too.
  Frame()->SetMessageText(QStringLiteral("Caloric equivalence: 1 minute"));  // not a prompt
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "Caloric equivalence: 1 minute");

  // The flags are in the order Caps, Num, Scroll. With the middle one off, its indicator has an
  // empty text and the two others show their letters.
  bar->SetLockKeys({true, false, true});
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_CAPS), "CAP");
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_NUM), "");
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_SCRL), "SCRL");

  // Here, as on Wayland, nothing tells the lock states: the indicators are not shown at all.
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  bar->RefreshLockKeys(true);
  EXPECT_FALSE(bar->LockKeysShown());
  int shown = 0;
  // isVisibleTo asks whether a label would show together with the bar, so the count does not
  // depend on the frame being on the screen. Each true adds 1 to the sum.
  for (QLabel* l : bar->findChildren<QLabel*>()) shown += l->isVisibleTo(bar);
  EXPECT_EQ(shown, 1) << "the message pane alone";
}

// --- routing and states ---

TEST_F(ShellTest, CommandsReachTheirTargetsAndStatesFollow) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // Without a day: no document commands, no window commands.
  for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_WINDOW_CASCADE}) {
    EXPECT_FALSE(State(id).enabled) << id;
  }
  EXPECT_FALSE(State(ID_FILE_MRU_FILE1).enabled);  // the grayed "Recent File"
  EXPECT_TRUE(State(ID_FILE_NEW).enabled);
  EXPECT_TRUE(State(ID_TOOLS_BMI).enabled);
  // Commands nobody takes do nothing.
  for (int id : {ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE}) EXPECT_FALSE(Frame()->SendCommand(id));

  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_NEW));  // the application
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_NEW));
  ASSERT_EQ(Days().size(), 2);
  for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_WINDOW_TILE}) {
    EXPECT_TRUE(State(id).enabled) << id;
  }
  // Save goes to the active day's document.
  CVekDoc* active = Frame()->ActiveDocument();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Title(), "VM2");
  // A new day has no path, so Save asks for a name as Save As would. The queued name has no
  // extension, and the file is written as "second.ov3".
  m_fileNames.Queue(Path("second"));
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_EQ(active->PathName(), Path("second.ov3"));
  EXPECT_TRUE(QFileInfo::exists(Path("second.ov3")));
  // Window commands go to the frame.
  EXPECT_TRUE(Frame()->SendCommand(ID_WINDOW_CASCADE));
  // New days can open maximised. Cascading must take them out of that state, or they would go on
  // covering each other.
  EXPECT_FALSE(Days()[0]->isMaximized());
  const QSize area = Frame()->MdiArea()->viewport()->size();
  for (CChildFrame* f : Days()) {  // windows, not bare title bars
    EXPECT_GE(f->width(), area.width() / 2);
    EXPECT_GE(f->height(), area.height() / 2);
  }
  // The caloric-equivalence text comes to the frame's message pane.
  CurrentCaloricValue() = 250;
  EXPECT_TRUE(Frame()->SendCommand(ID_CALORIC_EQUIVALENCE));
  const QString text = QString::fromStdString(CaloricEquivalenceText(250));
  // The expected text comes from the same function that the command uses. Should it be empty for
  // 250, the pane falls back to its idle text, and the test allows for that.
  EXPECT_EQ(Frame()->StatusPanes()->MessageText(), text.isEmpty() ? "For Help, press F1" : text);
  // The value is shared by the whole process, so it is put to -1 again and later tests do not find
  // the 250 from here.
  CurrentCaloricValue() = -1;
}

// The first target of the chain that takes each command of the routing table, without
// a day and with one.
TEST_F(ShellTest, EveryCommandOfTheTableReachesItsHandler) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // Walks the targets in routing order and names the first that accepts the id. View, document and
  // child are null without a day and are skipped. Asking for the state does not run the command,
  // so even Exit and Print can be tried here. The chain is built anew at each call and so picks up
  // a view that opened in between.
  auto handler = [this](int id) -> std::string {
    const std::pair<CCommandTarget*, const char*> chain[] = {{Frame()->ActiveView(), "view"},
                                                             {Frame()->ActiveDocument(), "doc"},
                                                             {Frame()->ActiveChild(), "child"},
                                                             {Frame(), "frame"},
                                                             {m_app.get(), "app"}};
    for (const auto& [target, name] : chain) {
      SCommandState state;
      if (target != nullptr && target->OnUpdateCommand(id, &state)) return name;
    }
    return "none";
  };
  const std::vector<int> app = {ID_FILE_NEW,       ID_FILE_OPEN,    ID_FILE_MRU_FILE1,
                                ID_FILE_MRU_FILE4, ID_APP_EXIT,     ID_FILE_PRINT_SETUP,
                                ID_HELP_INDEX,     ID_DEFAULT_HELP, ID_HELP_USING,
                                ID_HELP,           ID_CONTEXT_HELP};
  const std::vector<int> frame = {ID_WINDOW_CASCADE,
                                  ID_WINDOW_TILE,
                                  ID_WINDOW_ARRANGE,
                                  ID_VIEW_TOOLBAR,
                                  ID_VIEW_STATUS_BAR,
                                  ID_TOOLS_BMI,
                                  ID_TOOLS_CALORIC_EXPENDITURE,
                                  ID_CALORIC_EQUIVALENCE};
  // The Tools commands that the day view takes over while a day is open.
  const std::vector<int> tools = {ID_TOOLS_DESIRABLE_WEIGHT, ID_TOOLS_CALORIC_NEED,
                                  ID_TOOLS_WEIGHT_PLAN, ID_TOOLS_CHOLESTEROL};
  const std::vector<int> doc = {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS};
  const std::vector<int> view = {ID_FILE_PRINT,
                                 ID_EDIT_CLEAR_MEAL,
                                 ID_EDIT_COPY_MEAL,
                                 ID_EDIT_CUT_MEAL,
                                 ID_EDIT_PASTE_MEAL,
                                 ID_OPTIONS_SEARCH_MODE,
                                 ID_OPTIONS_GROUPS_MODE,
                                 ID_OPTIONS_PERSONAL_DB,
                                 ID_OPTIONS_REVERSE_GROUPS,
                                 ID_OPTIONS_SORT_ASCENDING,
                                 ID_OPTIONS_SORT_DESCENDING,
                                 ID_OPTIONS_PRINTER_FONT,
                                 ID_OPTIONS_SCREEN_COLOR,
                                 ID_OPTIONS_FAT_WARNING,
                                 ID_OPTIONS_INTAKE_PREFERENCE,
                                 ID_VIEW_CALORIC_ANALYSIS,
                                 ID_VIEW_NUTRIENT_ANALYSIS,
                                 ID_QINPUT_GRAMS,
                                 ID_QINPUT_OUNCES,
                                 ID_QINPUT_SERVINGS,
                                 ID_QINPUT_LEFT_BUTTON,
                                 ID_FIND_LOWEST,
                                 ID_FIND_HIGHEST};
  for (int id : app) EXPECT_EQ(handler(id), "app") << id;
  for (int id : frame) EXPECT_EQ(handler(id), "frame") << id;
  // Without a view the Tools commands fall through to the frame and still work, while those of the
  // document and the view below find no taker at all.
  for (int id : tools) EXPECT_EQ(handler(id), "frame") << id;
  for (int id : doc) EXPECT_EQ(handler(id), "none") << id;
  for (int id : view) EXPECT_EQ(handler(id), "none") << id;
  EXPECT_EQ(handler(ID_APP_ABOUT), "app");

  Frame()->SendCommand(ID_FILE_NEW);
  ASSERT_NE(Frame()->ActiveView(), nullptr);
  for (int id : app) EXPECT_EQ(handler(id), "app") << id;
  for (int id : frame) EXPECT_EQ(handler(id), "frame") << id;
  for (int id : tools) EXPECT_EQ(handler(id), "view") << id;
  for (int id : doc) EXPECT_EQ(handler(id), "doc") << id;
  for (int id : view) EXPECT_EQ(handler(id), "view") << id;
  // About changes hands as well: the view stands ahead of the application in the chain and accepts
  // the command while a day is open.
  EXPECT_EQ(handler(ID_APP_ABOUT), "view");
}

TEST_F(ShellTest, NewDaysAreNumberedOverTheRun) {
  ASSERT_TRUE(m_app->InitInstance({}));
  Frame()->SendCommand(ID_FILE_NEW);
  // Closing VM1 does not free its number. The next new day becomes VM3, so a title is not used
  // twice in one run.
  Days()[0]->CloseWithoutAsking();
  Flush();
  Frame()->SendCommand(ID_FILE_NEW);
  QStringList titles;
  for (CChildFrame* f : Days()) titles << f->Document()->Title();
  EXPECT_EQ(titles, QStringList({"VM2", "VM3"}));
  // windowTitle() returns the text with Qt's "[*]" placeholder still in it; the mark is put in
  // when the title is drawn. The modified state therefore has to be read from isWindowModified(),
  // which must agree on the frame and on the day's own window.
  EXPECT_EQ(Frame()->windowTitle(), "Orvanel - [VM3[*]]");
  Frame()->ActiveDocument()->SetModified();
  EXPECT_TRUE(Frame()->isWindowModified());
  EXPECT_TRUE(Days()[1]->isWindowModified());
}

// --- the save prompt ---

TEST_F(ShellTest, SavePromptAnswers) {
  ASSERT_TRUE(m_app->InitInstance({}));
  CChildFrame* day = Days()[0];
  // The entry goes straight into the meal and past the editor, so the document is marked as
  // modified in a step of its own. Without the mark, closing would ask nothing.
  day->Document()->Meal(2).Append(CFood(5, 100));
  day->Document()->SetModified();

  m_answers = {EMessageAnswer::kCancel};
  EXPECT_FALSE(day->close());
  ASSERT_EQ(m_messages.size(), 1u);
  // The prompt calls a day without a path "Untitled", although its title, and the name proposed by
  // the file dialog further down, is VM1.
  EXPECT_EQ(m_messages[0].text, "Save Changes to Untitled?");
  EXPECT_EQ(m_messages[0].buttons, EMessageButtons::kYesNoCancel);
  EXPECT_EQ(Days().size(), 1);

  // Yes, but the file dialog is cancelled: the day stays.
  m_answers = {EMessageAnswer::kYes};
  // The empty name cancels the file dialog. The save then counts as failed, and the close must be
  // refused, or the user's entries would be lost after answering Yes.
  m_fileNames.Queue(QString());
  EXPECT_FALSE(day->close());
  EXPECT_EQ(LastFileDialog().proposed, "VM1");

  // Yes and a name: saved, then closed.
  m_answers = {EMessageAnswer::kYes};
  m_fileNames.Queue(Path("lunch.ov3"));
  EXPECT_TRUE(day->close());
  Flush();
  EXPECT_TRUE(Days().isEmpty());
  CDay back;
  // The day is read back from disk with the loader, independently of the document that wrote it,
  // to show that the entry in meal 2 reached the file before the window closed.
  ASSERT_EQ(LoadDayFile(Path("lunch.ov3").toStdString(), &back), EDayFileError::kNone);
  EXPECT_EQ(back.Meal(2).Count(), 1u);

  // No: closed, nothing written; the prompt names the full path.
  ASSERT_NE(m_app->MainFrame()->Documents().OpenDay(Path("lunch.ov3")), nullptr);
  // Breakfast is empty in the saved file, so this entry exists in the window alone. Finding 0
  // entries there after the answer No shows that nothing was written.
  Days()[0]->Document()->Meal(0).Append(CFood(1, 1));
  Days()[0]->Document()->SetModified();
  m_answers = {EMessageAnswer::kNo};
  m_messages.clear();
  Frame()->SendCommand(ID_FILE_CLOSE);
  Flush();
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Save Changes to " + Path("lunch.ov3") + "?");
  EXPECT_TRUE(Days().isEmpty());
  ASSERT_EQ(LoadDayFile(Path("lunch.ov3").toStdString(), &back), EDayFileError::kNone);
  EXPECT_EQ(back.Meal(0).Count(), 0u);
}

TEST_F(ShellTest, YesKeepsTheDayWhenTheSaveFails) {
  ASSERT_TRUE(m_app->InitInstance({}));
  m_fileIo.emplace(
      nullptr, [](const std::filesystem::path&, const CDay&) { return EDayFileError::kDiskFull; });
  Days()[0]->Document()->SetModified();
  m_answers = {EMessageAnswer::kYes};
  m_fileNames.Queue(Path("full.ov3"));
  EXPECT_FALSE(Days()[0]->close());
  // The first message is the question whether to save, the second the error. The day must also
  // stay modified, so that a later close asks again.
  ASSERT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(m_messages[1].text, "Destination disk drive is full.");
  EXPECT_TRUE(Days()[0]->Document()->IsModified());
}

TEST_F(ShellTest, SortKeysOpenTheSortMenuOfTheFoodListFromAnyControl) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->SendCommand(ID_FILE_NEW);
  CVekView* view = Frame()->ActiveView();
  ASSERT_NE(view, nullptr);
  // The focus checks below need an active window in the application: focusWidget() is null as long
  // as no window has the keyboard.
  QApplication::setActiveWindow(Frame());
  std::vector<QString> titles;
  // Stands in for the popup menu, which would otherwise wait for a choice. It records the first
  // row, which is the heading, and returns the command as if the user had picked Energy.
  CScopedPopupMenuHandler menus([&](const std::vector<SPopupItem>& items, QPoint, EPopupPlace) {
    titles.push_back(items.front().text);
    return ID_SORT_FIRST;  // Energy
  });
  // The keys reach the sort from the search field of type-to-find and from the food list.
  QTest::keyClick(view->FoodList(), Qt::Key_M);
  ASSERT_EQ(QApplication::focusWidget(), view->SearchField());
  QTest::keyClick(view->SearchField(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(titles, std::vector<QString>{"Sort DESCENDING:"});
  const CFoodList& list = view->FoodChooser()->List();
  // list refers to the chooser's own list, so each call reads the order of the moment, and the
  // same helper serves both sorts.
  auto energies = [&list] {
    std::vector<int32_t> e;
    for (const SFoodListItem& item : list.Items()) e.push_back(SortValue(item.food, 1));
    return e;
  };
  ASSERT_GT(list.Count(), 2u);
  std::vector<int32_t> e = energies();
  // Read from the back the energies must rise, so from the front they fall. is_sorted accepts
  // equal values, so the next check makes sure that first and last differ and the list was not in
  // order merely because all energies are the same.
  EXPECT_TRUE(std::is_sorted(e.rbegin(), e.rend()));
  EXPECT_LT(e.back(), e.front());
  EXPECT_EQ(view->SearchField()->text(), "m");
  view->FoodList()->setFocus();
  QTest::keyClick(view->FoodList(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "Sort ASCENDING:");
  e = energies();
  EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
  EXPECT_TRUE(ViewState().listSorted);
}

TEST_F(ShellTest, AcceleratorsF4ClosesAskingAndCtrlNMakesADay) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->activateWindow();
  // Shortcuts work in the active window only, so the test waits for activation before it sends the
  // first key.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Days().size(), 1);
  Days()[0]->Document()->SetModified();
  // The first F4 takes Cancel and the day stays; the second takes No and the day closes. That
  // makes two messages, and the third F4 must not add another.
  m_answers = {EMessageAnswer::kCancel, EMessageAnswer::kNo};
  QTest::keyClick(Frame(), Qt::Key_F4);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Save Changes to Untitled?");
  EXPECT_EQ(Days().size(), 1);
  QTest::keyClick(Frame(), Qt::Key_F4);
  Flush();
  EXPECT_TRUE(Days().isEmpty());
  // F4 without a day: Close is disabled and nothing happens.
  QTest::keyClick(Frame(), Qt::Key_F4);
  EXPECT_EQ(m_messages.size(), 2u);
}

// Without a window manager nobody else hands the keyboard back when a dialog closes, and
// the next F4 or Ctrl+N went nowhere.
TEST_F(ShellTest, TheFrameHasTheKeyboardAgainWhenADialogCloses) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  // The dialog is tried once with the frame as its owner and once with none, where the dialog
  // itself gives no hint which window should get the keyboard next.
  for (QWidget* owner : {static_cast<QWidget*>(Frame()), static_cast<QWidget*>(nullptr)}) {
    QDialog dlg(owner);
    // With the dialog as its context, the timer fires inside exec() and cannot outlive the dialog.
    // It waits until the dialog is really active: closing it sooner might leave the keyboard with
    // the frame all along, and the test would prove nothing.
    QTimer::singleShot(0, &dlg, [&dlg] {
      EXPECT_TRUE(QTest::qWaitFor([&dlg] { return QApplication::activeWindow() == &dlg; }));
      dlg.reject();
    });
    dlg.exec();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Frame(), 1000));
    EXPECT_EQ(QApplication::activeWindow(), Frame());
  }
}

TEST_F(ShellTest, ExitAsksForEveryModifiedDayAndCancelStopsIt) {
  ASSERT_TRUE(m_app->InitInstance({}));
  Frame()->SendCommand(ID_FILE_NEW);
  Frame()->SendCommand(ID_FILE_NEW);
  // Of the three days only VM1 and VM3 are modified. VM2 must be passed over without a question,
  // so two prompts are expected and not three.
  Days()[0]->Document()->SetModified();
  Days()[2]->Document()->SetModified();
  // Each prompt is asked with its own day in front.
  QStringList inFront;
  m_messageAnswers.emplace([&](const QString&, EMessageButtons, EMessageIcon) {
    inFront << Frame()->MdiArea()->activeSubWindow()->windowTitle();
    // No lets the first day pass, and Cancel then stops the exit as a whole. Nothing may be closed
    // before all the answers are in, which is why three days are still open afterwards, the one
    // answered with No included.
    return inFront.size() == 1 ? EMessageAnswer::kNo : EMessageAnswer::kCancel;
  });
  Frame()->SendCommand(ID_APP_EXIT);
  ASSERT_EQ(inFront.size(), 2);
  EXPECT_TRUE(inFront[0].startsWith("VM1")) << inFront[0].toStdString();
  EXPECT_TRUE(inFront[1].startsWith("VM3")) << inFront[1].toStdString();
  // The handler above would answer Cancel from now on, because inFront has already grown past one
  // entry, so the queue has to be back before the next exit.
  AnswerFromQueue();
  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_EQ(Days().size(), 3);

  // The earlier No was not remembered: both days are still open and modified, so both are asked
  // about again and two answers are needed.
  m_answers = {EMessageAnswer::kNo, EMessageAnswer::kNo};
  Frame()->SendCommand(ID_APP_EXIT);
  Flush();
  EXPECT_FALSE(Frame()->isVisible());
  EXPECT_TRUE(Days().isEmpty());
}

TEST_F(ShellTest, ShutdownEmptiesTheMealClipboard) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // The clipboard is reached through a function and not through the application object, so it can
  // outlive a run; without the clearing on exit, this entry would still be there for a later
  // application in the same process.
  MealClipboard().push_back(CFood(3, 30));
  m_app->ExitInstance();
  EXPECT_TRUE(MealClipboard().empty());
}

// --- a day changed on disk by someone else ---

namespace {
// Entries of breakfast and lunch in a day file (-1, -1 when it cannot be read).
std::pair<int, int> BreakfastAndLunch(const QString& path) {
  // Breakfast is meal 0 and lunch is meal 2; an entry in meal 1 is not counted. The -1 for an
  // unreadable file cannot be a real count, so a failed load does not pass for an empty day.
  CDay day;
  if (LoadDayFile(path.toStdString(), &day) != EDayFileError::kNone) return {-1, -1};
  return {static_cast<int>(day.Meal(0).Count()), static_cast<int>(day.Meal(2).Count())};
}
}  // namespace

// The day is open, orvanel-cli adds a lunch entry, the window adds a breakfast entry and
// saves: each answer to the question does what it says to the file and the window.
TEST_F(ShellTest, SaveOverADayChangedOnDiskAsksFirst) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // The file starts as {1, 0}. The other program makes it {1, 1}, while the window, which has not
  // seen that, goes to {2, 0}. Keeping mine writes {2, 0} and drops the lunch entry, reloading
  // brings {1, 1} into the window, and the two remaining answers leave the file at {1, 1} and the
  // window at {2, 0}.
  const struct {
    EMessageAnswer answer;
    std::pair<int, int> file;    // breakfast and lunch entries in the day's file after Save
    std::pair<int, int> window;  // ... and in the window
    bool modified;               // the window after Save
    const char* savedAs;         // the Save As name given, which then holds the window's day
  } cases[] = {
      {EMessageAnswer::kKeepMine, {2, 0}, {2, 0}, false, nullptr},
      {EMessageAnswer::kReloadTheirs, {1, 1}, {1, 1}, false, nullptr},
      {EMessageAnswer::kSaveAs, {1, 1}, {2, 0}, false, "mine.ov3"},
      {EMessageAnswer::kCancel, {1, 1}, {2, 0}, true, nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Each case changes its day, so each gets a new file, day1.ov3 to day4.ov3, and starts again
    // from one breakfast entry.
    const QString path = SavedDay(("day" + std::to_string(++n) + ".ov3").c_str());
    CChildFrame* frame = Frame()->Documents().OpenDay(path);
    ASSERT_NE(frame, nullptr);
    // The edit goes to the file and past the open window, as another program's would. The lambda
    // returns true to have its change written.
    ASSERT_TRUE(EditDayFile(path.toStdString(), EMissingDay::kError, [](CDay& d) {
                  d.Meal(2).Append(CFood(5, 100));
                  return true;
                }).Ok());
    // The window's change is made with the button and not on the meal directly, so it marks the
    // day as modified and leaves an undo step. The reload case needs that step to show that it has
    // been discarded.
    frame->View()->FoodList()->SetCurSel(0);
    frame->View()->EatButton()->click();
    m_messages.clear();
    m_answers = {c.answer};
    if (c.savedAs != nullptr) m_fileNames.Queue(Path(c.savedAs));
    // The result tells that the command had a taker, not that anything was saved; it is true for
    // Cancel as well.
    EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));

    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].buttons, EMessageButtons::kKeepReloadSaveAsCancel);
    EXPECT_TRUE(m_messages[0].text.startsWith(path + "\n")) << m_messages[0].text.toStdString();
    EXPECT_EQ(BreakfastAndLunch(path), c.file);
    CVekDoc* doc = frame->Document();
    EXPECT_EQ(doc->Day().Meal(0).Count(), static_cast<size_t>(c.window.first));
    EXPECT_EQ(doc->Day().Meal(2).Count(), static_cast<size_t>(c.window.second));
    EXPECT_EQ(doc->IsModified(), c.modified);
    if (c.savedAs != nullptr) {
      EXPECT_EQ(doc->PathName(), Path(c.savedAs));
      EXPECT_EQ(BreakfastAndLunch(Path(c.savedAs)), c.window);
    }
    if (c.answer == EMessageAnswer::kReloadTheirs) {
      // Their day is shown, and the window's changes cannot come back through Undo.
      EXPECT_EQ(frame->View()->MealList()->Count(), 1);
      EXPECT_FALSE(State(ID_EDIT_UNDO).enabled);
    }
    // Saved again with nothing changed on disk since, the window asks nothing; after
    // Cancel the file is still not what the window read, and it asks again.
    m_messages.clear();
    // After Cancel the second save asks again and this answer lets it through. In the other cases
    // it stays unused in the queue until the next round replaces the queue.
    m_answers = {EMessageAnswer::kKeepMine};
    doc->SetModified(true);
    EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_messages.size(), c.answer == EMessageAnswer::kCancel ? 1u : 0u);
    // The unmodified state matters for the next step too: close() would ask about a modified day.
    EXPECT_FALSE(doc->IsModified());
    frame->close();
    Flush();
  }
}

// Unchanged on disk, or only touched, the day saves without a question; a day whose file
// went away is asked about too, and keep mine writes it anew.
TEST_F(ShellTest, SaveAsksOnlyWhenTheFileOnDiskIsNotWhatTheWindowRead) {
  const QString path = SavedDay("day.ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  CVekDoc* doc = Frame()->ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->Meal(1).Append(CFood(3, 30));
  doc->SetModified(true);
  ::utime(path.toLocal8Bit().constData(), nullptr);
  // The touch gave the file new times and left its bytes alone. Since no question may follow, a
  // newer time by itself must not count as a change made by somebody else.
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(doc->IsModified());

  fs::remove(path.toStdString());
  doc->SetModified(true);
  m_answers = {EMessageAnswer::kKeepMine};
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_EQ(m_messages.size(), 1u);
  // The pair counts the one breakfast entry and no lunch. The entry added to meal 1 lies outside
  // what the helper counts.
  EXPECT_EQ(BreakfastAndLunch(path), std::make_pair(1, 0));
  EXPECT_FALSE(doc->IsModified());
}

// Names from outside are shown as the text they are: a day file named like markup and
// holding Qt's modified-mark placeholder "[*]" keeps both in the frame's title.
TEST_F(ShellTest, OutsideNamesShowAsTextInTitles) {
  const QString name = QStringLiteral("<b>x&amp;[*]");
  const QString path = SavedDay("<b>x&amp;[*].ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  ASSERT_EQ(Days().size(), 1);
  CChildFrame* child = Days()[0];
  // Qt joins the title of a maximised child window to that of the main window, so the frame's
  // title comes about differently in the two states, and the name has to come through both.
  for (bool maximized : {true, false}) {
    SCOPED_TRACE(maximized);
    if (maximized)
      child->showMaximized();
    else
      child->showNormal();
    Flush();
    // Qt replaces a placeholder by the modified mark or removes it, depending on the state. A
    // "[*]" that belongs to the name must survive in either case, so both are tried.
    for (bool modified : {false, true}) {
      child->Document()->SetModified(modified);
      Flush();
      // A widget has no window handle until its native window exists, and the title is read from
      // that handle further down.
      ASSERT_NE(Frame()->windowHandle(), nullptr);
      // The title as the window system gets it, placeholders put in or taken out.
      EXPECT_TRUE(Frame()->windowHandle()->title().contains(name + ".ov3"))
          << Frame()->windowHandle()->title().toStdString();
    }
  }
  // Cleared so that the application is not taken down with a modified day still open.
  child->Document()->SetModified(false);
}

// --- file errors ---

TEST_F(ShellTest, EveryOpenErrorShowsItsMessageAndOpensNoWindow) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  const QString path = SavedDay("any.ov3");
  for (EDayFileError e :
       {EDayFileError::kFormat, EDayFileError::kNotFound, EDayFileError::kAccessDenied,
        EDayFileError::kDiskFull, EDayFileError::kIo, EDayFileError::kOpenForWrite,
        EDayFileError::kOther}) {
    m_fileIo.emplace(
        [e](const std::filesystem::path&, CDay* day) {
          day->Meal(0).Append(CFood(1, 1));  // a partly read day
          return e;
        },
        nullptr);
    m_messages.clear();
    m_fileNames.Queue(path);
    Frame()->SendCommand(ID_FILE_OPEN);
    ASSERT_EQ(m_messages.size(), 1u);
    // The second argument of DayFileErrorMessage tells opening (false) from saving (true), so the
    // same error can have different words in the two tests.
    EXPECT_EQ(m_messages[0].text,
              QString::fromStdString(DayFileErrorMessage(e, false, path.toStdString())));
    EXPECT_EQ(m_messages[0].icon, EMessageIcon::kExclamation);
    EXPECT_EQ(m_messages[0].buttons, EMessageButtons::kOk);
    EXPECT_TRUE(Days().isEmpty());
  }
}

TEST_F(ShellTest, EverySaveErrorShowsItsMessageAndKeepsTheDayModified) {
  ASSERT_TRUE(m_app->InitInstance({}));
  CVekDoc* doc = Days()[0]->Document();
  doc->SetModified();
  for (EDayFileError e :
       {EDayFileError::kFormat, EDayFileError::kNotFound, EDayFileError::kAccessDenied,
        EDayFileError::kDiskFull, EDayFileError::kIo, EDayFileError::kOpenForWrite,
        EDayFileError::kOther}) {
    m_fileIo.emplace(nullptr, [e](const std::filesystem::path&, const CDay&) { return e; });
    m_messages.clear();
    // A cancelled or missing name would end the command before the write, so every round queues
    // one to get as far as the failing save.
    m_fileNames.Queue(Path("out.ov3"));
    Frame()->SendCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QString::fromStdString(DayFileErrorMessage(e, true, Path("out.ov3").toStdString())));
    EXPECT_EQ(m_messages[0].icon, EMessageIcon::kExclamation);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Title(), "VM1");
    // The document must not take over the new name when the write fails. If it did, the next plain
    // Save would go to that file without asking, and the title would name a file that was not
    // written.
    EXPECT_TRUE(doc->PathName().isEmpty());
  }
}

// A named pipe with a writer that never writes would block the program in its read:
// refused as a file that is not there, from the command line, the Open dialog or a
// hand-over alike (they all open through OpenDay).
TEST_F(ShellTest, APipeIsRefusedWithoutBlocking) {
  const QString pipe = Path("pipe.ov3");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Opening the pipe for reading and writing succeeds on Linux without a partner and keeps a
  // writing end open in this process. A reader would then get neither data nor end of file, which
  // is the case that blocks.
  const int writer = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ::alarm(20);
  // Should the open block after all, the alarm set just before ends the process after 20 seconds
  // and the test run does not hang. It is cancelled once the checks are through.
  ASSERT_TRUE(m_app->InitInstance({pipe}));
  EXPECT_TRUE(Days().isEmpty());
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_TRUE(m_messages[0].text.startsWith(pipe + "\nCannot find this file."))
      << m_messages[0].text.toStdString();
  ::alarm(0);
  ::close(writer);
}

TEST_F(ShellTest, DamagedFileShowsUnexpectedFormat) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // The length is given because the text holds zero bytes; as a plain C string it would end after
  // its first byte.
  const auto path = orvanel::test::WriteFile("bad.ov3", std::string("\x01\x00\x02\x00", 4));
  m_fileNames.Queue(QString::fromStdString(path.string()));
  Frame()->SendCommand(ID_FILE_OPEN);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Unexpected file format.");
  EXPECT_TRUE(Days().isEmpty());
}

// --- file dialogs, open twice, recent files ---

TEST_F(ShellTest, SaveAsAddsTheExtensionAndMovesTheCurrentFolder) {
  ASSERT_TRUE(m_app->InitInstance({}));
  QDir(Path("")).mkdir(QStringLiteral("days"));
  m_fileNames.Queue(Path("days/monday"));
  Frame()->SendCommand(ID_FILE_SAVE_AS);
  EXPECT_EQ(LastFileDialog().title, "File Save As");
  EXPECT_EQ(LastFileDialog().filters, QStringList({"Velmora (*.ov3)", "All Files (*.*)"}));
  EXPECT_TRUE(QFileInfo::exists(Path("days/monday.ov3")));
  // The folder of the saved file becomes the current one, so relative names and the next file
  // dialog start from there.
  EXPECT_EQ(QDir::currentPath(), QFileInfo(Path("days")).absoluteFilePath());
  EXPECT_EQ(Frame()->ActiveDocument()->Title(), "monday.ov3");
  EXPECT_FALSE(Frame()->ActiveDocument()->IsModified());
  // An existing name is replaced without asking; a name with an extension keeps it.
  m_fileNames.Queue(Path("days/monday.ov3"));
  Frame()->SendCommand(ID_FILE_SAVE_AS);
  m_fileNames.Queue(Path("days/monday.txt"));
  Frame()->SendCommand(ID_FILE_SAVE_AS);
  EXPECT_TRUE(QFileInfo::exists(Path("days/monday.txt")));
  // A question about replacing monday.ov3 would have been recorded as a message, so the empty list
  // shows that nothing was asked in any of the three saves.
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(ShellTest, OpenDialogAndAFileAlreadyOpenIsActivated) {
  const QString path = SavedDay("twice.ov3");
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  m_fileNames.Queue(path);
  Frame()->SendCommand(ID_FILE_OPEN);
  EXPECT_EQ(LastFileDialog().title, "File Open");
  EXPECT_EQ(LastFileDialog().filters, QStringList({"Velmora (*.ov3)", "All Files (*.*)"}));
  Frame()->SendCommand(ID_FILE_NEW);
  ASSERT_EQ(Days().size(), 2);
  // Another spelling of the same file.
  QDir::setCurrent(Path(""));
  m_fileNames.Queue(QStringLiteral("./sub/../twice.ov3"));
  // The folder has to exist before the command runs: the queued path passes through "sub", and the
  // system follows ".." only from a folder that is there.
  QDir(Path("")).mkdir(QStringLiteral("sub"));
  Frame()->SendCommand(ID_FILE_OPEN);
  // The two days are the opened file and the new one. The second spelling must be recognised as
  // the first file, which comes to the front again under the path it was opened with.
  EXPECT_EQ(Days().size(), 2);
  EXPECT_EQ(Frame()->ActiveDocument()->PathName(), path);
}

// "All Files (*.*)" lists every file, one without an extension too; the day filter only
// day files.
TEST_F(ShellTest, AllFilesFilterListsFilesWithoutExtension) {
  const QString day = SavedDay("tuesday.ov3");
  orvanel::test::WriteFile("notes", "x");
  QDir::setCurrent(Path(""));
  for (bool open : {true, false}) {
    const std::unique_ptr<QFileDialog> dlg = MakeDayFileDialog(nullptr, open, QString());
    dlg->show();
    // These are inner parts of Qt's own file dialog, the second found by the object name that Qt
    // gives it. A native dialog of the platform would have neither, which the null check below
    // would report.
    auto* model = dlg->findChild<QFileSystemModel*>();
    auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(model != nullptr && types != nullptr);
    // The names the dialog lists (enabled) in the test folder.
    auto listed = [&] {
      QStringList names;
      const QModelIndex folder = model->index(Path(""));
      for (int r = 0; r < model->rowCount(folder); ++r) {
        const QModelIndex i = model->index(r, 0, folder);
        // A file that the name filter excludes can stay in the model as a disabled row, so the
        // enabled flag decides whether the user can pick it. Folders are left out because the
        // filters concern file names.
        if (!model->isDir(i) && (model->flags(i) & Qt::ItemIsEnabled)) names << model->fileName(i);
      }
      names.sort();
      return names;
    };
    // The file system model reads folders in the background, so the rows may not be there when the
    // dialog appears and the check has to be repeated for a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList({"tuesday.ov3"}); })) << open;
    types->setFocus();
    // The dialog changes its filter when a user picks an entry in the box. Setting the index from
    // code would not send that signal, so a key press is used.
    QTest::keyClick(types, Qt::Key_Down);  // as the user picks it
    ASSERT_EQ(types->currentText(), "All Files (*.*)");
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("notes"); })) << open;
    EXPECT_TRUE(listed().contains("tuesday.ov3")) << open;
  }
}

TEST_F(ShellTest, RecentFilesInTheMenuAndTheProfile) {
  QStringList paths;
  for (const char* n : {"1.ov3", "2.ov3", "3.ov3", "4.ov3", "5.ov3"}) paths << SavedDay(n);
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // The newest file comes first and four are kept: after 1 to 5 the menu shows 5, 4, 3, 2, and
  // 1.ov3 has dropped out. That puts 2.ov3 three rows below the first, with the separator right
  // after it.
  for (const QString& p : paths) Frame()->Documents().OpenDay(p);
  // Files of the current folder go by name.
  const QStringList items = ItemTexts(3, 0);
  const qsizetype at = items.indexOf("&1 5.ov3");
  ASSERT_GE(at, 0) << items.join('|').toStdString();
  EXPECT_EQ(items[at + 3], "&4 2.ov3");
  EXPECT_EQ(items[at + 4], "-");
  EXPECT_TRUE(State(ID_FILE_MRU_FILE1).enabled);

  // A recent file that went away leaves the list when chosen.
  QFile::remove(paths[3]);
  // The days are closed first, since choosing a file that is still open would only bring its
  // window to the front and the missing file would not be noticed.
  for (CChildFrame* f : Days()) f->CloseWithoutAsking();
  Flush();
  // The second entry is 4.ov3, the file just removed. The failed open shows one message and takes
  // the entry out, so the rest moves up: 5, 3, 2 are stored as File1 to File3.
  Frame()->SendCommand(ID_FILE_MRU_FILE1 + 1);
  EXPECT_EQ(m_messages.size(), 1u);
  m_app->ExitInstance();
  EXPECT_EQ(m_profile->ReadText("Recent File List", "File1", ""), paths[4].toStdString());
  EXPECT_EQ(m_profile->ReadText("Recent File List", "File2", ""), paths[2].toStdString());
  EXPECT_EQ(m_profile->ReadText("Recent File List", "File3", ""), paths[1].toStdString());
  EXPECT_EQ(m_profile->ReadText("Recent File List", "File4", ""), "");

  // A second application over the same profile must read back the three entries written on exit,
  // with no blank fourth one.
  CApp next(m_profile.get());
  ASSERT_TRUE(next.InitInstance({QStringLiteral("-e")}));
  EXPECT_EQ(next.RecentFiles().Entries().size(), 3u);
}

TEST_F(ShellTest, DroppedFilesOpen) {
  const QString a = SavedDay("a.ov3"), b = SavedDay("b.ov3");
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Frame(), &enter);
  // In a real drag, the drop is delivered only to a window that accepted the enter event, so a
  // refusal here would make dropping impossible even if the drop handler worked.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Frame(), &drop);
  ASSERT_EQ(Days().size(), 2);
  // The files open in the order of the list, so the second day is the second file.
  EXPECT_EQ(Days()[1]->Document()->PathName(), b);
}

TEST_F(ShellTest, ASecondStartHandsItsFileToTheRunningCopy) {
  // The process id in the name keeps test runs going on at the same time from reaching each
  // other's channel.
  const QString name = QStringLiteral("orvanel-test-%1").arg(QCoreApplication::applicationPid());
  CInstanceChannel running(name);
  ASSERT_TRUE(running.Listen());
  EXPECT_FALSE(CInstanceChannel(name).Listen());  // the name stays with the live copy
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  const QString odd = DecodeFileName("/caf\xE9.ov3");
  // The names hold a space, a backslash and a line break, characters that a simple text format
  // might use to separate or escape names. The third holds a byte that is not UTF-8.
  const QStringList files = {QStringLiteral("/days/fri day.ov3"), QStringLiteral("/a\\b\nc.ov3"),
                             odd};
  EXPECT_TRUE(CInstanceChannel(name).HandOff(files));
  ASSERT_TRUE(spy.wait(2000));
  // Each file comes as a signal of its own, perhaps in different turns of the event loop. The loop
  // ends when all have come, or when 2 seconds pass without another.
  while (spy.size() < files.size() && spy.wait(2000)) {
  }
  ASSERT_EQ(spy.size(), files.size());
  for (int i = 0; i < files.size(); ++i) EXPECT_EQ(spy.at(i).at(0).toString(), files[i]);
  // Comparing the QStrings does not show whether the original byte can be recovered, so the name
  // is also encoded back and compared as bytes.
  EXPECT_EQ(EncodeFileName(spy.at(2).at(0).toString()), "/caf\xE9.ov3");
  // With nobody listening under the name the result is false, which is how a starting program
  // learns that it has to open the file itself.
  EXPECT_FALSE(CInstanceChannel(name + "-none").HandOff({QStringLiteral("/x.ov3")}));
}

// Opening a handed-over day may show a message box or the first-run dialogs, whose own
// event loop sees the connection close and deletes its socket: the request must be
// handled after the socket was read, never inside its callback.
TEST_F(ShellTest, HandedOverDaysThatAskTheUserLeaveTheRunningCopyWell) {
  const QString name = QStringLiteral("orvanel-test-%1").arg(QCoreApplication::applicationPid());
  CInstanceChannel channel(name);
  // The test does not call Listen on this channel: the hand-offs below can succeed because the
  // application starts listening on the channel it was given.
  m_app->SetInstanceChannel(&channel);
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  orvanel::test::WriteFile("bad.ov3", "damaged");
  const QString good = SavedDay("good.ov3");
  // The user takes a moment over each box: events (the closed socket's among them) run.
  m_messageAnswers.emplace([this](const QString& text, EMessageButtons b, EMessageIcon i) {
    m_messages.push_back({text, b, i});
    QTest::qWait(100);
    return EMessageAnswer::kOk;
  });
  std::vector<EForcedDialog> asked;
  // The lambda has to call Replaced() on the very runner it is stored in, so the runner sits in an
  // optional that exists before the lambda is made. Replaced() leads to the runner in force
  // before, which still answers the dialogs after the delay.
  std::optional<CScopedForcedDialogRunner> slow;
  slow.emplace([&asked, &slow](EForcedDialog d, QWidget* owner) {
    asked.push_back(d);
    QTest::qWait(50);
    return slow->Replaced()(d, owner);
  });
  EXPECT_TRUE(CInstanceChannel(name).HandOff({Path("bad.ov3")}));
  // The two requests name three files: the damaged and the absent one each give a message, and the
  // good one gives a day. The wait below looks for all of these and gives up after 5 seconds.
  EXPECT_TRUE(CInstanceChannel(name).HandOff({Path("absent.ov3"), good}));
  QElapsedTimer t;
  t.start();
  while ((m_messages.size() < 2 || Days().isEmpty()) && t.elapsed() < 5000) QTest::qWait(20);
  Flush();
  // Ended before the checks, so that the former runner is back even if one of them leaves the test
  // early.
  slow.reset();
  ASSERT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(m_messages[0].text, "Unexpected file format.");
  EXPECT_TRUE(m_messages[1].text.startsWith(Path("absent.ov3") + "\nCannot find this file."));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->PathName(), good);
  EXPECT_EQ(asked, (std::vector<EForcedDialog>{EForcedDialog::kCaloricNeed,
                                               EForcedDialog::kIntakePreference,
                                               EForcedDialog::kCaloricExpenditure}));
}

// --- printing ---

TEST_F(ShellTest, PrintUsesThePrinterOfPrintSetup) {
  ASSERT_TRUE(m_app->InitInstance({}));
  // The user picks landscape in Print Setup.
  QString setupTitle;
  // Queued before the command is sent, because SendCommand does not return until the dialog
  // closes. The timer then fires in the dialog's event loop and plays the user.
  QTimer::singleShot(0, [&setupTitle] {
    auto* dlg = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    setupTitle = dlg->windowTitle();
    for (QRadioButton* r : dlg->findChildren<QRadioButton*>()) {
      if (r->text() == "Landscape") r->click();
    }
    dlg->accept();
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_PRINT_SETUP));
  EXPECT_EQ(setupTitle, "Print Setup");
  AppPrinter().setPrintRange(QPrinter::PageRange);  // left from an earlier printout
  AppPrinter().setFromTo(2, 3);
  // A failed ASSERT inside the lambda leaves the lambda and not the test. The flag shows at the
  // end that the print dialog was really found and looked at.
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    asked = true;
    // Print and Print Setup share one printer object. The landscape choice has to carry over to
    // this dialog, while the page range 2 to 3 left in the same object must have been set back to
    // all pages.
    EXPECT_EQ(dlg->printer(), &AppPrinter());
    EXPECT_EQ(dlg->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dlg->printer()->printRange(), QPrinter::AllPages);
    EXPECT_EQ(dlg->printer()->docName(), "VM1");
    dlg->reject();
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_PRINT));
  EXPECT_TRUE(asked);
  // The shared printer outlives this test, so the orientation is put back for those that follow.
  AppPrinter().setPageOrientation(QPageLayout::Portrait);
}

// Sets an environment variable for the scope of a test.
class CScopedEnv {
 public:
  // The name is kept as a pointer and must outlive the object, as the string literals used here
  // do. The old value is read in the initialiser list, and its presence on the next line, before
  // qputenv replaces both.
  CScopedEnv(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)) {
    m_had = qEnvironmentVariableIsSet(name);
    qputenv(name, QFile::encodeName(value));
  }
  ~CScopedEnv() {
    // Objects in nested scopes for the same variable undo each other in reverse order, so the end
    // of an inner scope brings back the outer object's value and not the one from before the test.
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }

 private:
  const char* m_name;
  QByteArray m_old;
  // qgetenv gives an empty array for a variable that is unset as well as for one that is empty.
  // This flag keeps the two apart, so a variable that was not there is removed again.
  bool m_had = false;
};

QString PrivateDir(const QString& path) {
  QDir().mkpath(path);
  // The mode of a new folder depends on the process's umask, so it is set explicitly: a runtime
  // folder under XDG_RUNTIME_DIR is meant to be open to its owner alone.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Two runs with their own runtime folder or their own profile must never reach each other:
// a second start would hand its file to the wrong program and open nothing itself.
TEST_F(ShellTest, TheChannelIsPrivateToItsRuntimeFolderAndProfile) {
  const QString run1 = PrivateDir(Path("run1")), run2 = PrivateDir(Path("run2"));
  const QString profileA = Path("cfgA"), profileB = Path("cfgB");
  // Both variables are set before the channel is made, because its default name depends on the
  // runtime folder and the profile in force at that time.
  CScopedEnv runtime("XDG_RUNTIME_DIR", run1);
  CScopedEnv config("XDG_CONFIG_HOME", profileA);
  CInstanceChannel running;
  ASSERT_TRUE(running.Listen());
  EXPECT_TRUE(CInstanceChannel::DefaultName().startsWith(run1 + "/"));
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  {
    // The runtime folder is still run1 here and just the profile differs, so the names have to
    // differ within the same folder. Listening succeeds although the first copy is running, which
    // it could not do under a shared name.
    CScopedEnv other("XDG_CONFIG_HOME", profileB);
    EXPECT_FALSE(CInstanceChannel().HandOff({QStringLiteral("/b.ov3")}));
    EXPECT_TRUE(CInstanceChannel().Listen());  // a copy of its own
  }
  {
    CScopedEnv other("XDG_RUNTIME_DIR", run2);
    EXPECT_TRUE(CInstanceChannel::DefaultName().startsWith(run2 + "/"));
    EXPECT_FALSE(CInstanceChannel().HandOff({QStringLiteral("/c.ov3")}));
  }
  // Both inner scopes have ended, so the environment is again that of the running copy and the
  // hand-off reaches it. The single file received shows that neither /b.ov3 nor /c.ov3 got there.
  EXPECT_TRUE(CInstanceChannel().HandOff({QStringLiteral("/a.ov3")}));
  ASSERT_TRUE(spy.wait(2000));
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), "/a.ov3");
}

TEST_F(ShellTest, AStaleSocketNeverBlocksAStart) {
  CScopedEnv runtime("XDG_RUNTIME_DIR", PrivateDir(Path("run")));
  const QByteArray name = QFile::encodeName(CInstanceChannel::DefaultName());
  // A socket left by a copy that died: bound, never listened on again.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The path must fit the fixed array of the address with room for a final zero, hence strictly
  // less. The zero itself comes from the empty initialiser of addr, since memcpy copies the name
  // without one.
  ASSERT_LT(static_cast<size_t>(name.size()), sizeof(addr.sun_path));
  std::memcpy(addr.sun_path, name.constData(), static_cast<size_t>(name.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  ::close(fd);
  // Closing the descriptor does not remove the socket's file. The name is therefore taken on disk
  // while nobody answers there.
  ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(name)));

  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(CApp::HandOffToRunningCopy({QStringLiteral("day.ov3")}));  // so it starts itself
  // A connection to a dead socket is refused at once. The limit makes sure that the start does not
  // sit out a waiting time before it goes on alone.
  EXPECT_LT(t.elapsed(), 900);
  CInstanceChannel running;
  // Listening has to succeed although the old file is in the way, so the channel must clear away a
  // name that no live copy holds.
  ASSERT_TRUE(running.Listen());
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  EXPECT_TRUE(CApp::HandOffToRunningCopy({QStringLiteral("day.ov3")}));
  ASSERT_TRUE(spy.wait(2000));
  // The relative name arrives as a full path. It has to be resolved by the sender, as the running
  // copy may have a different current folder.
  EXPECT_EQ(spy.at(0).at(0).toString(), Path("day.ov3"));
}

// --- help ---

TEST_F(ShellTest, HelpCommandsOpenTheHelpPages) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->SendCommand(ID_HELP_INDEX);
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->isVisible());
  EXPECT_TRUE(HelpWindow()->Browser()->source().toString().endsWith("index.html"));
  EXPECT_FALSE(HelpWindow()->Browser()->toPlainText().isEmpty());
  Frame()->SendCommand(ID_HELP_USING);
  EXPECT_TRUE(HelpWindow()->Browser()->source().toString().endsWith("using_help.html"));
  EXPECT_TRUE(m_messages.empty());
  // The texts are looked up by key: a plain number for a command and, as "100.131" below shows,
  // two numbers with a dot for a control of a dialog, the second being the control's id.
  EXPECT_FALSE(WhatsThisText(QStringLiteral("57603")).isEmpty());
  EXPECT_FALSE(Frame()->Commands().Action(ID_FILE_SAVE)->whatsThis().isEmpty());

  // Controls of dialogs and of the day window say what they do.
  CAboutDlg about;
  ProvideWhatsThis(about.Control(131));
  EXPECT_EQ(about.Control(131)->whatsThis(), WhatsThisText(QStringLiteral("100.131")));
  EXPECT_FALSE(about.Control(131)->whatsThis().isEmpty());
  Frame()->SendCommand(ID_FILE_NEW);
  QWidget* eat = Frame()->ActiveView()->Control(56);
  ASSERT_NE(eat, nullptr);
  QEvent query(QEvent::QueryWhatsThis);
  // The text is supplied at the moment it is asked for, so it is read after the event and not
  // before.
  QCoreApplication::sendEvent(eat, &query);  // as What's This mode asks, through the app
  EXPECT_TRUE(eat->whatsThis().startsWith("I Eat"));

  // The help folder is pointed at a place that does not exist. The command must then report one
  // message and not open a window with an empty page.
  m_helpRoot.emplace(Path("no-help-here"));
  Frame()->SendCommand(ID_HELP);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Failed to launch help.");
}

}  // namespace

namespace {

// A termination signal reaches the event loop as a request, never killing the process;
// when the listener goes, the signal's former handling is back.
TEST(TerminationRequests, SignalsArriveAsRequestsOnTheEventLoop) {
  // Each signal gets a listener of its own, which is destroyed at the end of the round. The next
  // round thus also shows that a listener can be set up again after another has gone.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    CTerminationRequests ending;
    int requests = 0;
    QObject::connect(&ending, &CTerminationRequests::Requested, [&] { ++requests; });
    ASSERT_EQ(raise(sig), 0);
    // raise() returns after the signal handler has run, and the event loop has not turned since. A
    // count of 0 means that the handler only left a note, and the request itself comes from the
    // loop in the wait below.
    EXPECT_EQ(requests, 0) << "not from within the signal handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 2000)) << sig;
  }
  struct sigaction now = {};
  // Passing null for the new action just reads the present one. The last listener went with the
  // loop, so SIGTERM must be back at its default.
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
