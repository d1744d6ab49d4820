/*
 * Starts the built GUI program through a shell with its display variables removed, then checks the
 * output and exit status of its two informational options.
 */
#include <gtest/gtest.h>

#include <cstdio>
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
  EXPECT_NE(RunGui("--help", &status).find("Usage: "), std::string::npos);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunGui("--version", &status), "orvanel " ORVANEL_VERSION "\n");
  EXPECT_EQ(status, 0);
}

}  // namespace
