// A termination signal that comes while a dialog or a progress runs a loop of its own: the
// loop is closed as by Cancel first, and the run then ends as File > Exit ends it.
#include "app/ui/deferred_exit.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QProgressDialog>
#include <QThread>

#include "app/ui/shell_fixture.h"
#include "base/ui/print_preview_dialog.h"
#include "base/ui/printout.h"

namespace shell_test {
namespace {

// What the exit saw when it ran.
struct SExitSeen {
  int runs = 0;
  int loopLevel = 0;
  bool modalOpen = false;
};

class DeferredExitTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Scratch folders of the print path land here, where the test can see what is left.
    fs::create_directories(orvanel::test::TestDir() / "tmp");
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(Path("tmp")));
    ASSERT_TRUE(m_app->InitInstance({}));
    // A modified day: the exit asks to save it, answered No.
    Days()[0]->Document()->Meal(0).Append(CFood(kHumanMilk, 246));
    Days()[0]->Document()->SetModified();
    m_answers = {EMessageAnswer::kNo};
  }
  void TearDown() override {
    if (m_hadTmp)
      qputenv("TMPDIR", m_oldTmp);
    else
      qunsetenv("TMPDIR");
    ShellTest::TearDown();
  }

  // The longest day there is: its printout shows its progress dialog on any machine.
  void MakeTheDayLong() {
    CVekDoc* doc = Days()[0]->Document();
    for (size_t i = 1; i < kMaxDayEntries; ++i)
      doc->Meal(static_cast<int>(i % kMealCount)).Append(CFood(kHumanMilk, 246));
  }

  // Runs start from the program's own loop, raises SIGTERM once ready() holds, and comes
  // back when the run has ended (or after half a minute).
  SExitSeen EndDuring(const std::function<void()>& start, const std::function<bool()>& ready) {
    SExitSeen seen;
    CTerminationRequests ending;
    CDeferredExit exit([&] {
      ++seen.runs;
      seen.loopLevel = QThread::currentThread()->loopLevel();
      seen.modalOpen = QApplication::activeModalWidget() != nullptr;
      Frame()->SendCommand(ID_APP_EXIT);
    });
    QObject::connect(&ending, &CTerminationRequests::Requested, &exit, &CDeferredExit::Request);
    QEventLoop loop;
    bool raised = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!raised && ready()) {
        raised = true;
        raise(SIGTERM);
      }
      if (!Frame()->isVisible()) loop.quit();
    });
    watch.start(5);
    QTimer::singleShot(0, [&] { start(); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(raised) << "the path never opened its loop";
    return seen;
  }

  // The run ended as File > Exit ends it, from the program's own loop.
  void ExpectEndedAsExit(const SExitSeen& seen, const std::string& what) {
    EXPECT_EQ(seen.runs, 1) << what;
    EXPECT_EQ(seen.loopLevel, 1) << what;
    EXPECT_FALSE(seen.modalOpen) << what;
    EXPECT_FALSE(Frame()->isVisible()) << what;
    EXPECT_TRUE(Days().isEmpty()) << what;
    ASSERT_EQ(m_messages.size(), 1u) << what;
    EXPECT_EQ(m_messages[0].text, "Save Changes to Untitled?") << what;
    EXPECT_TRUE(fs::is_empty(orvanel::test::TestDir() / "tmp"))
        << what << ": a scratch folder left";
  }

  template <typename T>
  static std::function<bool()> Shown() {
    return [] {
      auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
      return w != nullptr && w->isVisible();
    };
  }

  bool m_hadTmp = false;
  QByteArray m_oldTmp;
};

TEST_F(DeferredExitTest, APdfBeingWrittenIsCancelledAndLeavesNoFile) {
  MakeTheDayLong();
  const QString pdf = Path("day.pdf");
  CScopedPdfExportAnswer answer(pdf);
  const SExitSeen seen =
      EndDuring([&] { Frame()->SendCommand(ID_FILE_EXPORT_PDF); }, Shown<QProgressDialog>());
  ExpectEndedAsExit(seen, "export");
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(DeferredExitTest, APrintToFileIsCancelledAndAnEarlierFileStaysWhole) {
  MakeTheDayLong();
  const QString pdf = Path("printed.pdf");
  orvanel::test::WriteFile(pdf.toStdString(), "earlier");
  CScopedPrintToPdf toFile(pdf);
  const SExitSeen seen =
      EndDuring([&] { Frame()->SendCommand(ID_FILE_PRINT); }, Shown<QProgressDialog>());
  ExpectEndedAsExit(seen, "print");
  EXPECT_EQ(orvanel::test::ReadFile(pdf.toStdString()), "earlier");
}

// Two loops deep: the PDF the preview's own Export PDF writes, then the preview.
TEST_F(DeferredExitTest, AnExportFromThePreviewIsCancelledAndThePreviewClosed) {
  MakeTheDayLong();
  const QString pdf = Path("preview.pdf");
  CScopedPdfExportAnswer answer(pdf);
  bool exporting = false;
  const SExitSeen seen =
      EndDuring([&] { Frame()->SendCommand(ID_FILE_PRINT_PREVIEW); },
                [&] {
                  QWidget* modal = QApplication::activeModalWidget();
                  auto* preview = qobject_cast<CPrintPreviewDialog*>(modal);
                  if (preview != nullptr && !exporting) {
                    exporting = true;
                    QTimer::singleShot(0, preview->findChild<QAction*>(QStringLiteral("exportPdf")),
                                       &QAction::trigger);
                  }
                  return Shown<QProgressDialog>()();
                });
  ExpectEndedAsExit(seen, "export from the preview");
  EXPECT_FALSE(QFile::exists(pdf));
}

struct SDialogPath {
  const char* what;
  int command;
};

class DeferredExitDialogTest : public DeferredExitTest,
                               public ::testing::WithParamInterface<SDialogPath> {};

// Every dialog a day window opens (the printer font's needs a printer, which tests have not).
TEST_P(DeferredExitDialogTest, TheDialogIsClosedAsByCancel) {
  const SExitSeen seen = EndDuring([&] { Frame()->SendCommand(GetParam().command); },
                                   [] { return QApplication::activeModalWidget() != nullptr; });
  ExpectEndedAsExit(seen, GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    DayWindow, DeferredExitDialogTest,
    ::testing::Values(
        SDialogPath{"Print", ID_FILE_PRINT}, SDialogPath{"PrintPreview", ID_FILE_PRINT_PREVIEW},
        SDialogPath{"ExportPdf", ID_FILE_EXPORT_PDF},
        SDialogPath{"PrintSetup", ID_FILE_PRINT_SETUP}, SDialogPath{"Open", ID_FILE_OPEN},
        SDialogPath{"SaveAs", ID_FILE_SAVE_AS}, SDialogPath{"ScreenColor", ID_OPTIONS_SCREEN_COLOR},
        SDialogPath{"UsdaFood", ID_OPTIONS_USDA_FOOD},
        SDialogPath{"EditPersonalFoods", ID_OPTIONS_EDIT_PERSONAL},
        SDialogPath{"About", ID_APP_ABOUT},
        SDialogPath{"CaloricAnalysis", ID_VIEW_CALORIC_ANALYSIS},
        SDialogPath{"NutrientAnalysis", ID_VIEW_NUTRIENT_ANALYSIS},
        SDialogPath{"DesirableWeight", ID_TOOLS_DESIRABLE_WEIGHT},
        SDialogPath{"CaloricNeed", ID_TOOLS_CALORIC_NEED},
        SDialogPath{"BodyMassIndex", ID_TOOLS_BMI},
        SDialogPath{"Cholesterol", ID_TOOLS_CHOLESTEROL},
        SDialogPath{"WeightControlPlan", ID_TOOLS_WEIGHT_PLAN},
        SDialogPath{"CaloricExpenditure", ID_TOOLS_CALORIC_EXPENDITURE},
        SDialogPath{"FatWarning", ID_OPTIONS_FAT_WARNING},
        SDialogPath{"IntakePreference", ID_OPTIONS_INTAKE_PREFERENCE},
        SDialogPath{"Trends", ID_VIEW_TRENDS}, SDialogPath{"SuggestFoods", ID_TOOLS_SUGGEST_FOODS}),
    [](const ::testing::TestParamInfo<SDialogPath>& info) { return std::string(info.param.what); });

// A request while the exit asks its questions is the same request, and a request with
// nothing open ends the run at once.
TEST_F(DeferredExitTest, ARequestWhileTheExitAsksIsNotASecondExit) {
  int asked = 0;
  m_messageAnswers.emplace([&](const QString&, EMessageButtons, EMessageIcon) {
    ++asked;
    raise(SIGTERM);
    QTest::qWait(50);
    return EMessageAnswer::kNo;
  });
  const SExitSeen seen = EndDuring([] {}, [] { return true; });
  EXPECT_EQ(seen.runs, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Frame()->isVisible());
}

}  // namespace
}  // namespace shell_test
