#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "day/day.h"
#include "day/day_file.h"

// Pieces shared by the day commands (show, totals, add, import, remove, set, export).

// Reads a day file, or standard input for "-".
EDayFileError ReadDay(const std::string& path, CDay* day);
// Writes bytes to a file as a day file is written (whole or not at all), or to standard
// output for "-"; on failure prints the program's message on stderr.
bool WriteOutputOrReport(const std::string& path, const std::string& bytes);

// Reads a day file ("-": standard input); on failure prints the program's message on stderr.
bool LoadDayOrReport(const std::string& path, CDay* day);
// Saves a day file ("-": its bytes to standard output); on failure prints the program's message on
// stderr.
bool SaveDayOrReport(const std::string& path, const CDay& day);

// Changes entry `entry` of meal `meal` of a day file under the day's lock: change gets
// the meal and the entry's place and returns the exit status (not kExitOk: nothing is
// written). A day without that entry is exit 1 with a message saying how many it has.
int EditEntryOfDay(const std::string& path, int meal, int entry,
                   const std::function<int(CMeal&, size_t)>& change);
// Adds "--meal M --entry K" to a subcommand.
void AddEntryOptions(CLI::App* sub, int* meal, int* entry);

// A decimal number from 0 to 65535 (spaces around it allowed), or nothing.
std::optional<uint16_t> ParseWord(const std::string& text);

// "Weight 246 g, Energy 170 kcal, ..." over the ten amounts.
std::string AmountsText(const CNutrients& amounts);
// The header names and the ten fields of the amounts, comma-separated.
std::string AmountsCsvHeader();
std::string AmountsCsv(const CNutrients& amounts);
