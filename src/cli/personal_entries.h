#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "day/day.h"

class CPersonalFoods;

// A day that names personal foods the personal food file does not have (no file at all, or a
// line past its end) would total them as nothing; the reader is told which entries they are.

// The personal food file as the user would name it: within the current folder without the
// folder's name ("userfood.txt").
std::string PersonalFileName(const CPersonalFoods& personal);

// Prints one warning line on stderr for each such entry of day ("orvanel-cli: DAY: meal 0
// entry 2: food 700 is not in the personal food file userfood.txt") and returns how many
// there were.
size_t WarnMissingPersonalFoods(CPersonalFoods& personal, const CDay& day, const std::string& path);

// Adds "--strict": a day with such entries is then an error (exit 1) rather than a warning.
void AddStrictOption(CLI::App* sub, bool* strict);
