#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "food/personal_foods.h"
#include "planner/amount_input.h"

// Appends one entry to a meal of a day file, creating the file when there is none;
// without grams the entry is one serving, as adding a food in the planner makes it.
int RunAdd(const std::vector<std::string>& args) {
  SCliArgs a;
  if (!ParseCliArgs(args, {"meal", "food", "grams"}, {}, &a)) return kExitUsage;
  const auto mealText = a.Option("meal"), foodText = a.Option("food");
  if (a.positional.size() != 1 || !mealText || !foodText)
    return UsageError("usage: orvanel-cli add DAY.ov3 --meal M --food F [--grams G]");
  const auto meal = ParseWord(*mealText);
  if (!meal || *meal >= kMealCount) return UsageError("--meal takes a meal from 0 to 5");
  const auto food = ParseWord(*foodText);
  if (!food) return UsageError("--food takes a food index from 0 to 65535");
  std::optional<uint16_t> grams;
  if (auto g = a.Option("grams")) {
    grams = ParseWord(*g);
    if (!grams) return UsageError("--grams takes a number from 0 to 65535");
  }

  const std::string& path = a.positional[0];
  CPersonalFoods::Instance().Open();
  CDay day;
  const EDayFileError e = LoadDayFile(path, &day);
  // Only a file that is not there yet starts a new day; any other error is reported.
  std::error_code ec;
  const bool absent = e == EDayFileError::kNotFound &&
                      !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
  if (e != EDayFileError::kNone && !absent) return DataError(DayFileErrorMessage(e, false, path));
  day.Meal(*meal).Append(CFood(*food, grams ? *grams : ServingWeightOf(*food)));
  return SaveDayOrReport(path, day) ? kExitOk : kExitData;
}
