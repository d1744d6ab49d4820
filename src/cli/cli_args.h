#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "food/nutrients.h"

// Exit codes: 0 success, 1 data or file error, 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitData = 1;
inline constexpr int kExitUsage = 2;

enum class EFormat { kText, kCsv, kJson };

// The arguments after the subcommand: positionals and "--name value" / "--flag" options.
struct SCliArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  std::set<std::string> flags;
  EFormat format = EFormat::kText;

  std::optional<std::string> Option(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags.count(name) != 0; }
};

// Parses args; withValue names the options that take a value ("format" is always one),
// flagNames the options that take none. On a usage error prints it and returns false.
bool ParseCliArgs(const std::vector<std::string>& args, const std::set<std::string>& withValue,
                  const std::set<std::string>& flagNames, SCliArgs* out);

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
