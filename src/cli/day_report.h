#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "day/day.h"
#include "day/day_file.h"
#include "day/day_file_lock.h"

class CPersonalFoods;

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

// Why an edit under the folder's lock failed, as the reason after the file's name: the day
// file's error (DayFileReason) or the lock's.
std::string EditReason(const SDayEditResult& r, const std::string& path);

// Edits the day of a file under its lock, or for "-" the day read from standard input, which
// then goes to standard output (a filter). edit returns the exit status; anything but kExitOk
// writes nothing. Prints the message of a failure; returns the exit status.
int EditDayOrFilter(const std::string& path, EMissingDay missing,
                    const std::function<int(CDay&)>& edit);

// The entry remove and set change: "--meal M" and either "--entry K" or "--food F", the one
// entry of that food in the meal.
struct SEntryChoice {
  int meal = 0;
  std::optional<int> entry;
  std::string food;
};
void AddEntryOptions(CLI::App* sub, SEntryChoice* c);
// Changes the chosen entry of a day (EditDayOrFilter): change gets the meal and the entry's
// place and returns the exit status. No such entry, no entry of the food or several of them
// is exit 1 with a message saying what the meal has.
int EditEntryOfDay(CPersonalFoods& personal, const std::string& path, const SEntryChoice& c,
                   const std::function<int(CMeal&, size_t)>& change);

// "Weight 246 g, Energy 170 kcal, ..." over the ten amounts.
std::string AmountsText(const CNutrients& amounts);
// The header names and the ten fields of the amounts, comma-separated.
std::string AmountsCsvHeader();
std::string AmountsCsv(const CNutrients& amounts);
