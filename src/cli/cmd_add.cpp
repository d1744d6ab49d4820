#include <memory>
#include <optional>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/food_choice.h"
#include "day/day_file_lock.h"
#include "res/string_ids.h"

// Appends one entry to a meal of a day file, creating the file when there is none;
// without an amount the entry is one serving, as adding a food in the planner makes it.
void RegisterAdd(CLI::App& app, CSession& session) {
  struct SOptions {
    std::string day;
    std::string userFood;
    int meal = 0;
    std::string food;
    SAmountChoice amount;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("add", StringOrEmpty(IDS_CLI_ADD_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  sub->add_option("--meal", o->meal, StringOrEmpty(IDS_CLI_MEAL_HELP))
      ->required()
      ->check(CLI::Range(0, kMealCount - 1));
  sub->add_option("--food", o->food, StringOrEmpty(IDS_CLI_FOOD_HELP))
      ->required()
      ->option_text("INDEX|NAME");
  AddAmountOptions(sub, &o->amount, false);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_ADD_EXAMPLES);
  OnRun(sub, [o, &personal = session.PersonalFoods()] {
    OpenPersonalFoods(personal, o->userFood);
    int status = kExitOk;
    const auto food = ChooseFood(personal, o->food, &status);
    if (!food) return status;
    const auto grams = AmountGrams(personal, o->amount, *food, &status);
    if (!grams) return status;
    const std::string& path = o->day;
    // Read, append and write under the day's lock, so adds running at once all count.
    const SDayEditResult r = EditDayFile(path, EMissingDay::kEmpty, [&](CDay& day) {
      day.Meal(o->meal).Append(CFood(*food, *grams));
      return true;
    });
    return r.Ok() ? kExitOk : DataError(r.Message(path));
  });
}
