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

EStartAction StartActionOf(const std::vector<std::string>& arguments);
// The day files named, in order (switches and empty arguments left out).
std::vector<std::string> StartFilesOf(const std::vector<std::string>& arguments);
