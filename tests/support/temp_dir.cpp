/*
 * Gives each test a temporary folder of its own and runs helper programs in it. A listener makes
 * the folder as a test starts and removes it as the test ends, with g_current holding the path in
 * between. The file writer and both program runners build their paths on g_current, so
 * FreshTestDir has to come first.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace orvanel::test {
namespace {
fs::path g_current;

// Leaves the current test folder and removes it, read-only parts included.
void RemoveCurrent() {
  // The path stays set after removal, so a second call, as at exit, meets a missing folder; ec
  // takes that error instead of a throw.
  if (g_current.empty()) return;
  std::error_code ec;
  fs::current_path(fs::temp_directory_path(), ec);
  fs::permissions(g_current, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(g_current, ec);
}

class PerTestDirs : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { FreshTestDir(); }
  void OnTestEnd(const ::testing::TestInfo&) override { RemoveCurrent(); }
};
}  // namespace

fs::path FreshTestDir() {
  // The folder made before the first test (for the test program's own start) goes too.
  RemoveCurrent();
  // mkdtemp overwrites the X's in place, so it needs a writable buffer.
  std::string pattern = (fs::temp_directory_path() / "orvanel-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) std::abort();
  g_current = made;
  fs::create_directories(g_current / ".config");
  // Child processes inherit these variables and the current directory.
  setenv("HOME", g_current.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_current / ".config").c_str(), 1);
  fs::current_path(g_current);
  return g_current;
}

fs::path TestDir() { return g_current; }

fs::path WriteFile(const fs::path& name, const std::string& bytes) {
  fs::path p = name.is_absolute() ? name : g_current / name;
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunCli(const std::string& args, std::string* out, std::string* err) {
  fs::path errFile = g_current / ".cli-stderr";
  // The pipe carries only stdout, so stderr goes through a file, read once pclose has waited for
  // the exit.
  std::string cmd = std::string("'") + ORVANEL_CLI + "' " + args + " 2>'" + errFile.string() + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return -1;
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
  int status = pclose(p);
  if (out) *out = text;
  if (err) *err = ReadFile(errFile);
  // The wait status packs the code: on Linux, exit 3 arrives as 768.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunPythonOn(const std::string& script, const std::string& text) {
  WriteFile("out.json", text);
  WriteFile("check.py", script);
  const std::string cmd = "cd '" + g_current.string() + "' && python3 check.py";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Listeners appended later start after this one, so they find the folder made.
void InstallPerTestDirs() {
  FreshTestDir();
  // Listing the tests runs none, so no test end removes the first folder.
  std::atexit(RemoveCurrent);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestDirs);
}

}  // namespace orvanel::test
