#pragma once
#include <string>

// What start-up does with the command line (its text after the program name).
enum class EStartAction {
  kNewDay,    // empty: a new, empty day and the splash
  kNothing,   // "-e", "/E", ...: no day at all
  kOpenFile,  // anything else: the whole line is one file name
};

EStartAction StartActionOf(const std::string& commandLine);
