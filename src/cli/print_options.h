#pragma once
#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// print DAY.ov3 -o OUT.pdf: orvanel-cli reads the options without Qt and hands them to the
// printing helper, the one program of the two that loads Qt. Both read them the same way.
struct SPrintOptions {
  std::string day;
  std::string out;
  std::optional<std::string> font;
  std::optional<int> fontSize;
  std::optional<std::string> paper;
  bool landscape = false;
  std::optional<int> fatLevel;
  std::string userFood;
};

// Adds print's options to its subcommand.
void AddPrintOptions(CLI::App* sub, SPrintOptions* o);

// The printing helper: beside orvanel-cli in a build folder, else in the package's folder of
// helper programs (relative to orvanel-cli's, so a moved install still finds it). Empty when
// neither is there.
inline constexpr char kPrintHelperName[] = "orvanel-cli-print";
std::filesystem::path PrintHelperPath();
// Runs the helper in this process with argv (from the program's name on); returns only when
// there is no helper or it cannot be run.
void ExecPrintHelper(char** argv);
