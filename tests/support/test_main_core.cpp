#include <gtest/gtest.h>

#include <optional>

#include "app/session.h"
#include "support/temp_dir.h"

namespace {
// Every test runs in a session of its own, made in its own folder, so none sees what
// another left behind, in whatever order they run.
class PerTestSession : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { m_session.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { m_session.reset(); }
  std::optional<CSession> m_session;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  orvanel::test::InstallPerTestDirs();
  // Listeners end a test in reverse order: the session goes before its folder.
  ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestSession);
  return RUN_ALL_TESTS();
}
