#pragma once
// The fixture of the desktop shell's tests: a running application with a scripted user.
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
#include "base/ui/popup_menu.h"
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
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

namespace shell_test {

namespace fs = std::filesystem;
using orvanel::test::kHumanMilk;

// The field order matters, because AnswerFromQueue fills this as an aggregate: text, buttons,
// icon.
struct SMessage {
  QString text;
  EMessageButtons buttons;
  EMessageIcon icon;
};

// A running application with a scripted user: message answers are queued, every
// message is recorded, and the splash is a plain widget whose closing is watched.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_profile = std::make_unique<CProfile>(CProfile::DefaultPath());
    // Installed before the CApp is built, so a message raised by its constructor is recorded too.
    AnswerFromQueue();
    m_app = std::make_unique<CApp>(m_profile.get());
    // Reads m_now at each call, so after m_now += 2400 the next reading is 3400, not the starting
    // 1000.
    m_app->SetClock([this] { return m_now; });
    m_app->SetSplashFactory([](QWidget* frame) { return new QWidget(frame); });
  }
  void TearDown() override {
    m_app.reset();
    // Objects the application left to deleteLater go here, while the message answers still stand.
    Flush();
    m_messageAnswers.reset();
    m_fileIo.reset();
    m_helpRoot.reset();
  }

  // Records every message and answers with the queued answers, then OK.
  void AnswerFromQueue() {
    m_messageAnswers.emplace([this](const QString& text, EMessageButtons b, EMessageIcon i) {
      m_messages.push_back({text, b, i});
      // An empty queue yields kOk whatever buttons were offered: with one queued answer, the
      // second box gets kOk.
      if (m_answers.empty()) return EMessageAnswer::kOk;
      EMessageAnswer a = m_answers.front();
      m_answers.pop_front();
      return a;
    });
  }

  static void Flush() {
    // Deferred deletes are sent explicitly because processEvents alone does not carry them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  CMainFrame* Frame() const { return m_app->MainFrame(); }
  QList<CChildFrame*> Days() const { return Frame()->Documents().Frames(); }
  QString Path(const char* name) const {
    // The name must be relative, since an absolute one would replace the test folder in the join.
    return QString::fromStdString((orvanel::test::TestDir() / name).string());
  }
  // A day file with one breakfast entry, written through the program's own Save.
  QString SavedDay(const char* name) {
    auto doc = std::make_unique<CVekDoc>();
    doc->Meal(0).Append(CFood(kHumanMilk, 246));
    // A failed save marks the test as failed but does not stop it; the path is returned all the
    // same.
    EXPECT_TRUE(doc->OnSaveDocument(Path(name)).Saved());
    return Path(name);
  }
  QStringList MenuTitles() const {
    QStringList t;
    for (QAction* a : Frame()->menuBar()->actions()) t << a->text();
    return t;
  }
  QStringList ItemTexts(int bar, int menu) const {
    QStringList t;
    for (QAction* a : Frame()->Menus(bar)[static_cast<size_t>(menu)]->actions()) {
      // Hidden actions are dropped, separators included: New, a hidden Close, a separator and Exit
      // give "New", "-", "Exit".
      if (a->isVisible()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return t;
  }
  SCommandState State(int id) const { return Frame()->Commands().Query(id); }

  // Declared before m_app, which holds a raw pointer to it, so the profile is destroyed later.
  std::unique_ptr<CProfile> m_profile;
  std::unique_ptr<CApp> m_app;
  std::vector<SMessage> m_messages;
  std::deque<EMessageAnswer> m_answers;
  // The test's answers and stand-ins, ended after the application in TearDown.
  std::optional<CScopedMessageAnswers> m_messageAnswers;
  // Empty until a test emplaces it, and resetting it empty does nothing.
  std::optional<CScopedDayFileIo> m_fileIo;
  std::optional<CScopedHelpRoot> m_helpRoot;
  // Not optional, so it is in force from before SetUp until the fixture is destroyed.
  CScopedFileDialogAnswers m_fileNames;
  uint32_t m_now = 1000;
};

}  // namespace shell_test
