#include "app/command_line.h"

bool IsStartSwitch(const std::string& argument) {
  return argument.size() == 2 && (argument[0] == '-' || argument[0] == '/') &&
         (argument[1] == 'e' || argument[1] == 'E');
}

std::vector<std::string> StartFilesOf(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  for (const std::string& a : arguments) {
    if (!a.empty() && !IsStartSwitch(a)) files.push_back(a);
  }
  return files;
}

EStartAction StartActionOf(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return EStartAction::kNewDay;
  return StartFilesOf(arguments).empty() ? EStartAction::kNothing : EStartAction::kOpenFiles;
}
