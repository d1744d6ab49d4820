#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "food/nutrients.h"

class CPersonalFoods;

// Exit codes: 0 success, 1 data or file error, 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitData = 1;
inline constexpr int kExitUsage = 2;

// kJsonl: one JSON object a line, one for each entry or food.
enum class EFormat { kText, kCsv, kJson, kJsonl };

// Adds "--format text|csv|json" to a subcommand, with jsonl for one that writes it.
void AddFormatOption(CLI::App* sub, EFormat* format, bool jsonl = false);

// Adds "--userfood FILE" to a subcommand that reads foods.
void AddUserFoodOption(CLI::App* sub, std::string* path);
// Opens the personal food file of personal: the one named, else userfood.txt in the current
// folder as the program does.
void OpenPersonalFoods(CPersonalFoods& personal, const std::string& path);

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

// Text from a user's file as UTF-8: well-formed UTF-8 stays, any other byte is read as
// the Latin-1 character of its number (the personal food file of old is in an 8-bit code
// page).
std::string Utf8Text(const std::string& s);

std::string JsonEscape(const std::string& s);
// A number as the shortest text that reads back as the same double, with a ".0" on a
// whole number.
std::string JsonDouble(double v);
// A field of a CSV line, quoted as RFC 4180 has it when it holds a comma, a quote or a
// line end.
std::string CsvField(const std::string& s);
// The fields of one CSV line (RFC 4180: "" within quotes is a quote); nothing when a
// quote is not closed or text follows a closing quote.
std::optional<std::vector<std::string>> CsvFields(const std::string& line);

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
