#pragma once
#include <filesystem>
#include <string>

namespace orvanel::test {

// A fresh folder that every test gets as HOME, XDG_CONFIG_HOME and current directory,
// so no test sees another's profile or userfood.txt.
std::filesystem::path FreshTestDir();

// The folder of the running test.
std::filesystem::path TestDir();

// Writes bytes to a file below the test folder (or an absolute path); returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& name, const std::string& bytes);

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Runs orvanel-cli with the arguments (a shell-quoted string); returns its exit code and
// fills stdout and stderr.
int RunCli(const std::string& args, std::string* out, std::string* err = nullptr);

// Runs a python3 script in the test folder with text written to out.json there; its exit code.
int RunPythonOn(const std::string& script, const std::string& text);

void InstallPerTestDirs();

}  // namespace orvanel::test
