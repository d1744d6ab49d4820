// The desktop shell: printing, the hand-over channel, help and termination.
#include "app/ui/shell_fixture.h"

using namespace shell_test;

namespace {

// --- printing ---

TEST_F(ShellTest, PrintUsesThePrinterOfPrintSetup) {
  ASSERT_TRUE(m_app->InitInstance({}));
  // The user picks landscape in Print Setup.
  QString setupTitle;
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
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    asked = true;
    EXPECT_EQ(dlg->printer(), &AppPrinter());
    EXPECT_EQ(dlg->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dlg->printer()->printRange(), QPrinter::AllPages);
    EXPECT_EQ(dlg->printer()->docName(), "VM1");
    dlg->reject();
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_PRINT));
  EXPECT_TRUE(asked);
  AppPrinter().setPageOrientation(QPageLayout::Portrait);
}

// Sets an environment variable for the scope of a test.
class CScopedEnv {
 public:
  CScopedEnv(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)) {
    m_had = qEnvironmentVariableIsSet(name);
    qputenv(name, QFile::encodeName(value));
  }
  ~CScopedEnv() {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }

 private:
  const char* m_name;
  QByteArray m_old;
  bool m_had = false;
};

QString PrivateDir(const QString& path) {
  QDir().mkpath(path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Two runs with their own runtime folder or their own profile must never reach each other:
// a second start would hand its file to the wrong program and open nothing itself.
TEST_F(ShellTest, TheChannelIsPrivateToItsRuntimeFolderAndProfile) {
  const QString run1 = PrivateDir(Path("run1")), run2 = PrivateDir(Path("run2"));
  const QString profileA = Path("cfgA"), profileB = Path("cfgB");
  CScopedEnv runtime("XDG_RUNTIME_DIR", run1);
  CScopedEnv config("XDG_CONFIG_HOME", profileA);
  CInstanceChannel running;
  ASSERT_TRUE(running.Listen());
  EXPECT_TRUE(CInstanceChannel::DefaultName().startsWith(run1 + "/"));
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  {
    CScopedEnv other("XDG_CONFIG_HOME", profileB);
    EXPECT_FALSE(CInstanceChannel().HandOff({QStringLiteral("/b.ov3")}));
    EXPECT_TRUE(CInstanceChannel().Listen());  // a copy of its own
  }
  {
    CScopedEnv other("XDG_RUNTIME_DIR", run2);
    EXPECT_TRUE(CInstanceChannel::DefaultName().startsWith(run2 + "/"));
    EXPECT_FALSE(CInstanceChannel().HandOff({QStringLiteral("/c.ov3")}));
  }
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
  ASSERT_LT(static_cast<size_t>(name.size()), sizeof(addr.sun_path));
  std::memcpy(addr.sun_path, name.constData(), static_cast<size_t>(name.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(name)));

  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(CApp::HandOffToRunningCopy({QStringLiteral("day.ov3")}));  // so it starts itself
  EXPECT_LT(t.elapsed(), 900);
  CInstanceChannel running;
  ASSERT_TRUE(running.Listen());
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  EXPECT_TRUE(CApp::HandOffToRunningCopy({QStringLiteral("day.ov3")}));
  ASSERT_TRUE(spy.wait(2000));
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
  QCoreApplication::sendEvent(eat, &query);  // as What's This mode asks, through the app
  EXPECT_TRUE(eat->whatsThis().startsWith("I Eat"));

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
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    CTerminationRequests ending;
    int requests = 0;
    QObject::connect(&ending, &CTerminationRequests::Requested, [&] { ++requests; });
    ASSERT_EQ(raise(sig), 0);
    EXPECT_EQ(requests, 0) << "not from within the signal handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 2000)) << sig;
  }
  struct sigaction now = {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
