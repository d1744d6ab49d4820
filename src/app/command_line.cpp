#include "app/command_line.h"

EStartAction StartActionOf(const std::string& commandLine) {
  if (commandLine.empty()) return EStartAction::kNewDay;
  if (commandLine.size() >= 2 && (commandLine[0] == '-' || commandLine[0] == '/') &&
      (commandLine[1] == 'e' || commandLine[1] == 'E')) {
    return EStartAction::kNothing;
  }
  return EStartAction::kOpenFile;
}
