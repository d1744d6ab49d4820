#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "day/day_file_lock.h"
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
  // Read, append and write under the day's lock, so adds running at once all count.
  const SDayEditResult r = EditDayFile(path, EMissingDay::kEmpty, [&](CDay& day) {
    day.Meal(*meal).Append(CFood(*food, grams ? *grams : ServingWeightOf(*food)));
    return true;
  });
  return r.Ok() ? kExitOk : DataError(r.Message(path));
}
