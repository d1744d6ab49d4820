#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "day/day_file.h"
#include "food/nutrients.h"

class CPersonalFoods;
class CSession;

// Exit codes: 0 success, 1 data or file error, 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitData = 1;
inline constexpr int kExitUsage = 2;

// kJsonl: one JSON object a line, one for each entry or food.
enum class EFormat { kText, kCsv, kJson, kJsonl };

// Adds "--userfood FILE" to a subcommand that reads foods.
void AddUserFoodOption(CLI::App* sub, std::string* path);
// Opens the personal food file as the desktop program finds it: the one named, else the one
// the profile's Settings name, else userfood.txt in the current folder ("-": standard input).
// A file that is named and cannot be read is an error: false after its message.
bool OpenPersonalFoods(CSession& session, const std::string& path);

// The subcommand's work, run once the whole command line has been read; its exit status
// becomes the program's (CommandStatus).
void OnRun(CLI::App* sub, std::function<int()> run);
int CommandStatus();

// "Examples:" and the commands of string linesId, one a line, shown at the end of a
// subcommand's --help.
void SetExamples(CLI::App* sub, int linesId);

// Every message is one line on stderr, "orvanel-cli: FILE: reason" for data and files (exit 1)
// and "orvanel-cli: --option: reason" for usage (exit 2).
// Prints "orvanel-cli: <text>" and returns kExitUsage.
int UsageError(const std::string& text);
// Prints "orvanel-cli: <option>: <reason>" and returns kExitUsage.
int UsageError(const std::string& option, const std::string& reason);
// Prints "orvanel-cli: <text>", a note that changes no exit status.
void Notice(const std::string& text);
// Prints "orvanel-cli: <subject>: <reason>" and returns kExitData.
int DataError(const std::string& subject, const std::string& reason);
// The program's message of a day file's error as the reason of that line: without the file's
// name in front and on one line.
std::string DayFileReason(EDayFileError e, bool saving, const std::string& path);
// The status to exit with once the output is flushed: a report that did not reach its reader
// (a full disk, a closed pipe) is a failure, not a success with nothing to show.
int FinishOutput(int status);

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
