#pragma once
#include <string>
#include <vector>

// What start-up does with the program's arguments (those after its name, as bytes).
enum class EStartAction {
  kNewDay,     // none: a new, empty day and the splash
  kNothing,    // only "-e", "/E", ...: no day at all
  kOpenFiles,  // every other argument is the name of a day file to open
};

// Only the exact switches are switches: "/etc/day.ov3" is a file.
bool IsStartSwitch(const std::string& argument);

// "--userfood FILE" or "--userfood=FILE" names the personal food file; the last one given
// wins. Empty when none is named.
inline constexpr const char kUserFoodOption[] = "--userfood";
std::string UserFoodOf(const std::vector<std::string>& arguments);
// The personal food file to open: the one named on the command line, else the profile's,
// else userfood.txt in the current folder.
std::string PersonalFoodFileOf(const std::vector<std::string>& arguments,
                               const std::string& profileValue);

EStartAction StartActionOf(const std::vector<std::string>& arguments);
// The day files named, in order (switches and empty arguments left out).
std::vector<std::string> StartFilesOf(const std::vector<std::string>& arguments);
