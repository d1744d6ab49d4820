/*
 * Sorts the start-up arguments into a personal food file, day files to open and the action to
 * take. The list is walked in two ways: UserFoodOf takes the option and its value, while
 * ForEachDayArgument passes the rest to StartFilesOf and StartActionOf. Both walks must skip the
 * same arguments, or a food file would also be opened as a day.
 */
#include "app/command_line.h"

#include "food/personal_foods.h"

bool IsStartSwitch(const std::string& argument) {
  return argument.size() == 2 && (argument[0] == '-' || argument[0] == '/') &&
         (argument[1] == 'e' || argument[1] == 'E');
}

namespace {

const std::string kUserFoodEquals = std::string(kUserFoodOption) + "=";

// Calls fn with each argument that is not the personal food option or its value.
template <typename Fn>
void ForEachDayArgument(const std::vector<std::string>& arguments, Fn&& fn) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == kUserFoodOption) {
      ++i;
    } else if (arguments[i].rfind(kUserFoodEquals, 0) != 0) {
      fn(arguments[i]);
    }
  }
}

}  // namespace

std::string UserFoodOf(const std::vector<std::string>& arguments) {
  std::string file;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == kUserFoodOption && i + 1 < arguments.size()) {
      file = arguments[++i];
    } else if (arguments[i].rfind(kUserFoodEquals, 0) == 0) {
      // A bare "--userfood=" clears an earlier name, so PersonalFoodFileOf falls back to the
      // profile's value.
      file = arguments[i].substr(kUserFoodEquals.size());
    }
  }
  return file;
}

std::string PersonalFoodFileOf(const std::vector<std::string>& arguments,
                               const std::string& profileValue) {
  std::string file = UserFoodOf(arguments);
  if (file.empty()) file = profileValue;
  return file.empty() ? std::string(CPersonalFoods::kFileName) : file;
}

std::vector<std::string> StartFilesOf(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  ForEachDayArgument(arguments, [&](const std::string& a) {
    if (!a.empty() && !IsStartSwitch(a)) files.push_back(a);
  });
  return files;
}

EStartAction StartActionOf(const std::vector<std::string>& arguments) {
  // Set by switches and empty arguments too: "-e" alone gives kNothing, while "--userfood x" alone
  // leaves it false and gives kNewDay.
  bool any = false;
  ForEachDayArgument(arguments, [&](const std::string&) { any = true; });
  if (!any) return EStartAction::kNewDay;
  return StartFilesOf(arguments).empty() ? EStartAction::kNothing : EStartAction::kOpenFiles;
}
