#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <string>

#include "food/nutrients.h"

// Exit codes: 0 success, 1 data or file error, 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitData = 1;
inline constexpr int kExitUsage = 2;

enum class EFormat { kText, kCsv, kJson };

// Adds "--format text|csv|json" to a subcommand.
void AddFormatOption(CLI::App* sub, EFormat* format);

// Adds "--userfood FILE" to a subcommand that reads foods.
void AddUserFoodOption(CLI::App* sub, std::string* path);
// Opens the personal food file: the one named, else userfood.txt in the current folder
// as the program does.
void OpenPersonalFoods(const std::string& path);

// The subcommand's work, run once the whole command line has been read; its exit status
// becomes the program's (CommandStatus).
void OnRun(CLI::App* sub, std::function<int()> run);
int CommandStatus();

// "Examples:" and the commands of string linesId, one a line, shown at the end of a
// subcommand's --help.
void SetExamples(CLI::App* sub, int linesId);

// Prints "orvanel-cli: <text>" on stderr and returns kExitUsage.
int UsageError(const std::string& text);
// Prints the program's own message on stderr and returns kExitData.
int DataError(const std::string& message);

std::string JsonEscape(const std::string& s);
std::string CsvField(const std::string& s);

// JSON keys of the ten amounts, in nutrient order.
extern const char* const kAmountKeys[kNutrientCount];
// {"weight": ..., "energy": ..., ...}
std::string AmountsJson(const CNutrients& amounts);

// Name and serving of a food's name text "index;Name[serving"; the serving is empty for
// a personal food and for the fallback texts.
struct SFoodLabel {
  std::string name;
  std::string serving;
};
// builtIn: only a built-in food's text has a serving part; any "[" in a personal
// food's name is part of its name.
SFoodLabel FoodLabel(const std::string& nameText, bool builtIn = true);
