#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "planner/ui/forced_dialogs.h"
#include "support/first_run_answers.h"
#include "support/temp_dir.h"

namespace {
// The dialogs a new day window forces on an empty profile are answered as a first run
// answers them, so no test waits on one.
bool AnswerForcedDialog(EForcedDialog which, QWidget*) {
  orvanel::test::StoreFirstRunAnswer(which, RunningSession().Profile());
  return true;
}

// Every test runs in a session of its own (core and Qt side), made in its own folder, so
// none sees what another left behind, in whatever order they run.
class PerTestSession : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    m_session.emplace();
    m_uiSession.emplace();
    m_forcedDialogs.emplace(m_uiSession->ForcedDialogs(), AnswerForcedDialog);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    m_forcedDialogs.reset();
    m_uiSession.reset();
    m_session.reset();
  }
  std::optional<CSession> m_session;
  std::optional<CUiSession> m_uiSession;
  std::optional<CScopedForcedDialogRunner> m_forcedDialogs;
};
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  orvanel::test::InstallPerTestDirs();
  QApplication app(argc, argv);
  // Listeners end a test in reverse order: the session goes before its folder.
  ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestSession);
  return RUN_ALL_TESTS();
}
