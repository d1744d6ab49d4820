#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A calendar date of the diary, counted in days so that ranges and gaps are plain arithmetic.
using SDayDate = std::chrono::sys_days;

// "2026-12-23", or nothing when the text is not a real date.
std::optional<SDayDate> ParseIsoDate(std::string_view text);
std::string IsoDateText(SDayDate date);

// The date a file name holds: the first "YYYY-MM-DD" or, failing that, the first "YYYYMMDD"
// that is a real date and stands apart from other digits ("day-20261223.ov3"). Nothing when
// the name holds none, so the file is dated by its modification time instead.
std::optional<SDayDate> DateInFileName(std::string_view name);

// The diary's file name for a date: "2026-12-23.ov3".
std::string DiaryFileName(SDayDate date);
