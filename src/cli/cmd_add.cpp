#include <memory>
#include <optional>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/food_choice.h"
#include "res/string_ids.h"

// Appends one entry to a meal of a day file, creating the file when there is none;
// without an amount the entry is one serving, as adding a food in the planner makes it.
// "-" reads the day from standard input and writes it to standard output.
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
  AddMealOption(sub, &o->meal);
  sub->add_option("--food", o->food, StringOrEmpty(IDS_CLI_FOOD_HELP))
      ->required()
      ->option_text("INDEX|NAME");
  AddAmountOptions(sub, &o->amount, false);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_ADD_EXAMPLES);
  OnRun(sub, [o, &session] {
    CPersonalFoods& personal = session.PersonalFoods();
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    int status = kExitOk;
    const auto food = ChooseFood(personal, o->food, &status);
    if (!food) return status;
    const auto grams = AmountGrams(personal, o->amount, *food, &status);
    if (!grams) return status;
    // Read, append and write under the day's lock, so adds running at once all count.
    return EditDayOrFilter(o->day, EMissingDay::kEmpty, [&](CDay& day) {
      day.Meal(o->meal).Append(CFood(*food, *grams));
      return kExitOk;
    });
  });
}
