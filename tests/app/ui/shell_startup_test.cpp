// The desktop shell: start-up, the command line, the splash and the About box.
#include "app/session.h"
#include "app/ui/shell_fixture.h"
#include "support/temp_dir.h"

using namespace shell_test;

namespace {

// --- start-up and command line ---

TEST_F(ShellTest, EmptyCommandLineMakesOneDayAndTheSplash) {
  ASSERT_TRUE(m_app->InitInstance({}));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->Title(), "VM1");
  EXPECT_TRUE(m_app->SplashOpen());
  EXPECT_TRUE(Frame()->isMaximized());
  EXPECT_EQ(Frame()->MenuBarId(), 3);
}

// Someone who keeps a diary starts on today's day of it, with no empty day beside it.
TEST_F(ShellTest, WithADiaryTheProgramStartsOnToday) {
  const std::filesystem::path diary = orvanel::test::TestDir() / "Documents" / "Orvanel";
  std::filesystem::create_directories(diary);
  ASSERT_TRUE(m_app->InitInstance({}));
  ASSERT_EQ(Days().size(), 1);
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_EQ(Days()[0]->Document()->Title(), today + ".ov3");
  EXPECT_EQ(Days()[0]->Document()->PathName(),
            QString::fromStdString((diary / (today.toStdString() + ".ov3")).string()));
  EXPECT_FALSE(Days()[0]->Document()->IsModified());
  EXPECT_TRUE(m_app->SplashOpen());
}

// A screen reader names every toolbar button by what it does, without the menu's key text,
// the buttons of commands that are in no menu too.
TEST_F(ShellTest, ToolbarButtonsAreNamedForAScreenReader) {
  ASSERT_TRUE(m_app->InitInstance({}));
  const QList<QToolButton*> buttons = Frame()->findChildren<QToolButton*>();
  int named = 0;
  for (QToolButton* b : buttons) {
    if (b->defaultAction() == nullptr) continue;
    const QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << b->defaultAction()->data().toInt();
    EXPECT_FALSE(name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('&')))
        << name.toStdString();
    ++named;
  }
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
      CApp before(m_profile.get());
      ASSERT_TRUE(before.InitInstance({QStringLiteral("/e")}));
      CMainFrame* f = before.MainFrame();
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
    CApp app(m_profile.get());
    ASSERT_TRUE(app.InitInstance({QString::fromLatin1(line)}));
    EXPECT_TRUE(app.MainFrame()->Documents().Frames().isEmpty()) << line;
    EXPECT_EQ(app.MainFrame()->MenuBarId(), 2) << line;
    EXPECT_FALSE(app.SplashOpen()) << line;
  }
}

TEST_F(ShellTest, FileOnTheCommandLineOpensWithoutSplash) {
  const QString path = SavedDay("with space.ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->PathName(), path);
  EXPECT_EQ(Days()[0]->Document()->Day().Meal(0).Count(), 1u);
  EXPECT_FALSE(m_app->SplashOpen());
  EXPECT_TRUE(m_messages.empty());
}

// A profile of many megabytes is damage: one message names it, and the program starts.
TEST_F(ShellTest, AProfileOverTheLimitIsNamedOnceAtStart) {
  const std::filesystem::path profile = RunningSession().Profile().Path();
  std::filesystem::create_directories(profile.parent_path());
  orvanel::test::WriteFile(profile, std::string(CProfile::kMaxBytes + 1, 'x'));
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_TRUE(m_messages[0].text.contains(QString::fromStdString(profile.string())));
  EXPECT_EQ(std::filesystem::file_size(profile), CProfile::kMaxBytes + 1);
}

TEST_F(ShellTest, MissingFileOnTheCommandLineRunsWithNoDay) {
  const QString path = Path("absent.ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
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
  const std::string odd = "caf\xE9.ov3";
  fs::copy_file(a.toStdString(), orvanel::test::TestDir() / odd);
  const char* argv[] = {"orvanel", "a.ov3", "-e", "b.ov3", odd.c_str()};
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
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  m_app->OnIdle();
  m_app->OnIdle();
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.changes, 0);
}

TEST_F(ShellTest, KeyPressClosesSplashAndStillReachesItsTarget) {
  ASSERT_TRUE(m_app->InitInstance({}));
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
  QWidget* toggle = bar->widgetForAction(Frame()->Commands().Action(ID_FILE_NEW));
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_FALSE(m_app->SplashOpen());
  EXPECT_EQ(Days().size(), 2);  // the click on New still made a day
}

TEST_F(ShellTest, TheRealSplashShowsNameLineAndNotice) {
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
  EXPECT_LE(creditsLabel->heightForWidth(creditsLabel->width()), creditsLabel->height());
  // The icon picture: black frame, dark grey shadow right and below, the icon inside.
  QWidget* picture = about.Control(130);
  ASSERT_EQ(picture->size(), QSize(72, 72));
  const QImage img = picture->grab().toImage();
  const qreal r = img.devicePixelRatio();
  auto at = [&](int x, int y) { return img.pixelColor(int(x * r), int(y * r)); };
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
  auto closeIt = [&captions] {
    QWidget* modal = QApplication::activeModalWidget();
    captions << (modal ? modal->windowTitle() : QStringLiteral("none"));
    if (modal) static_cast<QDialog*>(modal)->accept();
  };
  QTimer::singleShot(0, closeIt);
  EXPECT_TRUE(Frame()->SendCommand(ID_APP_ABOUT));
  Frame()->SendCommand(ID_FILE_NEW);
  QTimer::singleShot(0, closeIt);
  EXPECT_TRUE(Frame()->SendCommand(ID_APP_ABOUT));
  EXPECT_EQ(captions, QStringList({"About Velmora Orvanel", "About Velmora Orvanel"}));
}

}  // namespace
