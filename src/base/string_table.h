#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The program's string resources, addressed by number. Texts come from the string
// tables in res/strings and, for ids 1000-1690, from the built-in food table.
std::optional<std::string> LoadString(int id);

// Food names are strings kFoodNameStringBase + index of the built-in table.
inline constexpr int kFoodNameStringBase = 1000;
inline constexpr int kFoodNameStringCount = 691;

// The text of a string that must exist; empty when it is missing.
std::string StringOrEmpty(int id);

// The text of string id with each "%1" to "%9" replaced by the argument of that number.
// One pass over the text: an argument that itself holds "%2" stays as it is.
std::string FormatString(int id, std::initializer_list<std::string_view> args);
