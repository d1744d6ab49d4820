#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string RunGui(const std::string& args, int* status) {
  // No display: the texts must not need one.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" +
                          std::string(ORVANEL_GUI) + "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string text;
  char buf[4096];
  // fread gives 0 at the end of output; pclose then waits for the child and returns its wait
  // status.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
  *status = pclose(p);
  return text;
}

TEST(DesktopCommandLine, HelpAndVersionWithoutADisplay) {
  int status = -1;
  const std::string help = RunGui("--help", &status);
  EXPECT_NE(help.find("Usage: "), std::string::npos);
  EXPECT_NE(help.find("\n  -e "), std::string::npos) << help;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunGui("--version", &status), "orvanel " ORVANEL_VERSION "\n");
  EXPECT_EQ(status, 0);
}

}  // namespace

// An option the program does not know is refused before any window, with or without a
// display, and no day named after it is opened.
TEST(DesktopCommandLine, UnknownOptionIsAUsageError) {
  int status = -1;
  EXPECT_EQ(RunGui("--bogus", &status),
            "orvanel: --bogus: unknown option (orvanel --help lists the options)\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  const std::string cmd =
      "QT_QPA_PLATFORM=offscreen '" + std::string(ORVANEL_GUI) + "' day.ov3 -x >/dev/null 2>&1";
  const int offscreen = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(offscreen) && WEXITSTATUS(offscreen) == 2) << offscreen;
}
