#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "day/day.h"
#include "day/day_file.h"

// Pieces shared by the day commands (show, totals, add, import).

// Reads a day file; on failure prints the program's message on stderr.
bool LoadDayOrReport(const std::string& path, CDay* day);
// Saves a day file; on failure prints the program's message on stderr.
bool SaveDayOrReport(const std::string& path, const CDay& day);

// A decimal number from 0 to 65535 (spaces around it allowed), or nothing.
std::optional<uint16_t> ParseWord(const std::string& text);

// "Weight 246 g, Energy 170 kcal, ..." over the ten amounts.
std::string AmountsText(const CNutrients& amounts);
// The header names and the ten fields of the amounts, comma-separated.
std::string AmountsCsvHeader();
std::string AmountsCsv(const CNutrients& amounts);
// A number text such as OneDecimalToText gives, as a JSON number ("null" if none).
std::string JsonNumber(const std::string& text);
