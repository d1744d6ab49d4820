#include <memory>
#include <optional>
#include <string>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "day/day_file_lock.h"
#include "food/personal_foods.h"
#include "planner/amount_input.h"
#include "res/string_ids.h"

// Appends one entry to a meal of a day file, creating the file when there is none;
// without grams the entry is one serving, as adding a food in the planner makes it.
void RegisterAdd(CLI::App& app) {
  struct SOptions {
    std::string day;
    int meal = 0;
    int food = 0;
    std::optional<int> grams;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("add", StringOrEmpty(IDS_CLI_ADD_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  sub->add_option("--meal", o->meal, StringOrEmpty(IDS_CLI_MEAL_HELP))
      ->required()
      ->check(CLI::Range(0, kMealCount - 1));
  sub->add_option("--food", o->food, StringOrEmpty(IDS_CLI_FOOD_HELP))
      ->required()
      ->check(CLI::Range(0, 0xFFFF));
  sub->add_option("--grams", o->grams, StringOrEmpty(IDS_CLI_GRAMS_HELP))
      ->check(CLI::Range(0, 0xFFFF));
  SetExamples(sub, IDS_CLI_ADD_EXAMPLES);
  OnRun(sub, [o] {
    const std::string& path = o->day;
    CPersonalFoods::Instance().Open();
    const auto food = static_cast<uint16_t>(o->food);
    const auto grams = o->grams ? static_cast<uint16_t>(*o->grams) : ServingWeightOf(food);
    // Read, append and write under the day's lock, so adds running at once all count.
    const SDayEditResult r = EditDayFile(path, EMissingDay::kEmpty, [&](CDay& day) {
      day.Meal(o->meal).Append(CFood(food, grams));
      return true;
    });
    return r.Ok() ? kExitOk : DataError(r.Message(path));
  });
}
