// The desktop shell: day files: changed on disk, errors, file dialogs, recent files, hand-over.
#include <QProgressDialog>

#include "app/ui/shell_fixture.h"
#include "app/ui/ui_session.h"
#include "base/folder_lock.h"
#include "base/profile_keys.h"
#include "support/food_indexes.h"

using orvanel::test::kChocolateMilk;
using orvanel::test::kReducedFatMilk;
using orvanel::test::kWholeMilk;

using namespace shell_test;

namespace {

// --- a day changed on disk by someone else ---

namespace {
// Entries of breakfast and lunch in a day file (-1, -1 when it cannot be read).
std::pair<int, int> BreakfastAndLunch(const QString& path) {
  CDay day;
  if (LoadDayFile(path.toStdString(), &day) != EDayFileError::kNone) return {-1, -1};
  return {static_cast<int>(day.Meal(0).Count()), static_cast<int>(day.Meal(2).Count())};
}
}  // namespace

// The day is open, orvanel-cli adds a lunch entry, the window adds a breakfast entry and
// saves: each answer to the question does what it says to the file and the window.
TEST_F(ShellTest, SaveOverADayChangedOnDiskAsksFirst) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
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
    const QString path = SavedDay(("day" + std::to_string(++n) + ".ov3").c_str());
    CChildFrame* frame = Frame()->Documents().OpenDay(path);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(EditDayFile(path.toStdString(), EMissingDay::kError, [](CDay& d) {
                  d.Meal(2).Append(CFood(kChocolateMilk, 100));
                  return true;
                }).Ok());
    frame->View()->FoodList()->SetCurSel(0);
    frame->View()->EatButton()->click();
    m_messages.clear();
    m_answers = {c.answer};
    if (c.savedAs != nullptr) m_fileNames.Queue(Path(c.savedAs));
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
    m_answers = {EMessageAnswer::kKeepMine};
    doc->SetModified(true);
    EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_messages.size(), c.answer == EMessageAnswer::kCancel ? 1u : 0u);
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
  doc->Meal(1).Append(CFood(kReducedFatMilk, 30));
  doc->SetModified(true);
  ::utime(path.toLocal8Bit().constData(), nullptr);
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(doc->IsModified());

  fs::remove(path.toStdString());
  doc->SetModified(true);
  m_answers = {EMessageAnswer::kKeepMine};
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(BreakfastAndLunch(path), std::make_pair(1, 0));
  EXPECT_FALSE(doc->IsModified());
}

// Another program holds the folder's lock (a lock of this process stands for it): after a
// second Save says what it waits for, with Cancel, and the program's loop goes on meanwhile;
// a lock let go during the wait is taken and the day saved.
TEST_F(ShellTest, SaveWaitsForAHeldLockWithCancelAndKeepsTheLoopRunning) {
  const QString path = SavedDay("held.ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  CVekDoc* doc = Frame()->ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->Meal(1).Append(CFood(kReducedFatMilk, 30));
  doc->SetModified(true);
  auto holder = std::make_unique<CFolderLock>(path.toStdString(), 0);
  ASSERT_TRUE(holder->Held());

  QString label;
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    ++ticks;
    if (auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
      label = d->labelText();
      d->cancel();
    }
  });
  tick.start(50);
  QElapsedTimer clock;
  clock.start();
  Frame()->SendCommand(ID_FILE_SAVE);
  EXPECT_GE(clock.elapsed(), kLockSpeakAfterMs);
  EXPECT_EQ(label, "Waiting for " + path + " (held by another program)...");
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(m_messages.empty()) << "a cancelled wait is no error";
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(BreakfastAndLunch(path), std::make_pair(1, 0));

  tick.stop();
  QTimer::singleShot(1300, [&] { holder.reset(); });
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(m_messages.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the wait's dialog is gone";
  CDay saved;
  ASSERT_EQ(LoadDayFile(path.toStdString(), &saved), EDayFileError::kNone);
  EXPECT_EQ(saved.Meal(1).Count(), 1u);
}

// Names from outside are shown as the text they are: a day file named like markup and
// holding Qt's modified-mark placeholder "[*]" keeps both in the frame's title.
TEST_F(ShellTest, OutsideNamesShowAsTextInTitles) {
  const QString name = QStringLiteral("<b>x&amp;[*]");
  const QString path = SavedDay("<b>x&amp;[*].ov3");
  ASSERT_TRUE(m_app->InitInstance({path}));
  ASSERT_EQ(Days().size(), 1);
  CChildFrame* child = Days()[0];
  for (bool maximized : {true, false}) {
    SCOPED_TRACE(maximized);
    if (maximized)
      child->showMaximized();
    else
      child->showNormal();
    Flush();
    for (bool modified : {false, true}) {
      child->Document()->SetModified(modified);
      Flush();
      ASSERT_NE(Frame()->windowHandle(), nullptr);
      // The title as the window system gets it, placeholders put in or taken out.
      EXPECT_TRUE(Frame()->windowHandle()->title().contains(name + ".ov3"))
          << Frame()->windowHandle()->title().toStdString();
    }
  }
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
        RunningUiSession().DayFileIo(),
        [e](const std::filesystem::path&, CDay* day) {
          day->Meal(0).Append(CFood(kWholeMilk, 1));  // a partly read day
          return e;
        },
        nullptr);
    m_messages.clear();
    m_fileNames.Queue(path);
    Frame()->SendCommand(ID_FILE_OPEN);
    ASSERT_EQ(m_messages.size(), 1u);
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
    m_fileIo.emplace(RunningUiSession().DayFileIo(), nullptr,
                     [e](const std::filesystem::path&, const CDay&) { return e; });
    m_messages.clear();
    m_fileNames.Queue(Path("out.ov3"));
    Frame()->SendCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QString::fromStdString(DayFileErrorMessage(e, true, Path("out.ov3").toStdString())));
    EXPECT_EQ(m_messages[0].icon, EMessageIcon::kExclamation);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Title(), "VM1");
    EXPECT_TRUE(doc->PathName().isEmpty());
  }
}

// A named pipe with a writer that never writes would block the program in its read:
// refused as a file that is not there, from the command line, the Open dialog or a
// hand-over alike (they all open through OpenDay).
TEST_F(ShellTest, APipeIsRefusedWithoutBlocking) {
  const QString pipe = Path("pipe.ov3");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const int writer = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ::alarm(20);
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
  EXPECT_EQ(QDir::currentPath(), QFileInfo(Path("days")).absoluteFilePath());
  EXPECT_EQ(Frame()->ActiveDocument()->Title(), "monday.ov3");
  EXPECT_FALSE(Frame()->ActiveDocument()->IsModified());
  // An existing name is replaced without asking; a name with an extension keeps it.
  m_fileNames.Queue(Path("days/monday.ov3"));
  Frame()->SendCommand(ID_FILE_SAVE_AS);
  m_fileNames.Queue(Path("days/monday.txt"));
  Frame()->SendCommand(ID_FILE_SAVE_AS);
  EXPECT_TRUE(QFileInfo::exists(Path("days/monday.txt")));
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
  QDir(Path("")).mkdir(QStringLiteral("sub"));
  Frame()->SendCommand(ID_FILE_OPEN);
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
    auto* model = dlg->findChild<QFileSystemModel*>();
    auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(model != nullptr && types != nullptr);
    // The names the dialog lists (enabled) in the test folder.
    auto listed = [&] {
      QStringList names;
      const QModelIndex folder = model->index(Path(""));
      for (int r = 0; r < model->rowCount(folder); ++r) {
        const QModelIndex i = model->index(r, 0, folder);
        if (!model->isDir(i) && (model->flags(i) & Qt::ItemIsEnabled)) names << model->fileName(i);
      }
      names.sort();
      return names;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList({"tuesday.ov3"}); })) << open;
    types->setFocus();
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
  for (CChildFrame* f : Days()) f->CloseWithoutAsking();
  Flush();
  Frame()->SendCommand(ID_FILE_MRU_FILE1 + 1);
  EXPECT_EQ(m_messages.size(), 1u);
  m_app->ExitInstance();
  EXPECT_EQ(ReadProfileText(RecentFileKey(0), *m_profile), paths[4].toStdString());
  EXPECT_EQ(ReadProfileText(RecentFileKey(1), *m_profile), paths[2].toStdString());
  EXPECT_EQ(ReadProfileText(RecentFileKey(2), *m_profile), paths[1].toStdString());
  EXPECT_EQ(ReadProfileText(RecentFileKey(3), *m_profile), "");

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
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Frame(), &drop);
  ASSERT_EQ(Days().size(), 2);
  EXPECT_EQ(Days()[1]->Document()->PathName(), b);
}

TEST_F(ShellTest, ASecondStartHandsItsFileToTheRunningCopy) {
  const QString name = QStringLiteral("orvanel-test-%1").arg(QCoreApplication::applicationPid());
  CInstanceChannel running(name);
  ASSERT_TRUE(running.Listen());
  EXPECT_FALSE(CInstanceChannel(name).Listen());  // the name stays with the live copy
  QSignalSpy spy(&running, &CInstanceChannel::FileRequested);
  const QString odd = DecodeFileName("/caf\xE9.ov3");
  const QStringList files = {QStringLiteral("/days/fri day.ov3"), QStringLiteral("/a\\b\nc.ov3"),
                             odd};
  EXPECT_TRUE(CInstanceChannel(name).HandOff(files));
  ASSERT_TRUE(spy.wait(2000));
  while (spy.size() < files.size() && spy.wait(2000)) {
  }
  ASSERT_EQ(spy.size(), files.size());
  for (int i = 0; i < files.size(); ++i) EXPECT_EQ(spy.at(i).at(0).toString(), files[i]);
  EXPECT_EQ(EncodeFileName(spy.at(2).at(0).toString()), "/caf\xE9.ov3");
  EXPECT_FALSE(CInstanceChannel(name + "-none").HandOff({QStringLiteral("/x.ov3")}));
}

// Opening a handed-over day may show a message box or the first-run dialogs, whose own
// event loop sees the connection close and deletes its socket: the request must be
// handled after the socket was read, never inside its callback.
TEST_F(ShellTest, HandedOverDaysThatAskTheUserLeaveTheRunningCopyWell) {
  const QString name = QStringLiteral("orvanel-test-%1").arg(QCoreApplication::applicationPid());
  CInstanceChannel channel(name);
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
  std::optional<CScopedForcedDialogRunner> slow;
  slow.emplace(RunningUiSession().ForcedDialogs(),
               [&asked, &slow](EForcedDialog d, QWidget* owner) {
                 asked.push_back(d);
                 QTest::qWait(50);
                 return slow->Replaced()(d, owner);
               });
  EXPECT_TRUE(CInstanceChannel(name).HandOff({Path("bad.ov3")}));
  EXPECT_TRUE(CInstanceChannel(name).HandOff({Path("absent.ov3"), good}));
  QElapsedTimer t;
  t.start();
  while ((m_messages.size() < 2 || Days().isEmpty()) && t.elapsed() < 5000) QTest::qWait(20);
  Flush();
  slow.reset();
  ASSERT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(m_messages[0].text, "Unexpected file format.");
  EXPECT_TRUE(m_messages[1].text.startsWith(Path("absent.ov3") + "\nCannot find this file."));
  ASSERT_EQ(Days().size(), 1);
  EXPECT_EQ(Days()[0]->Document()->PathName(), good);
  EXPECT_EQ(asked, (std::vector<EForcedDialog>{
                       EForcedDialog::kAboutYou, EForcedDialog::kCaloricNeed,
                       EForcedDialog::kIntakePreference, EForcedDialog::kCaloricExpenditure}));
}

}  // namespace
