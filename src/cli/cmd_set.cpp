#include <memory>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/food_choice.h"
#include "res/string_ids.h"

// Changes the amount of one entry, named by its place or its food, keeping both. "-" is a
// filter from standard input to standard output.
void RegisterSet(CLI::App& app, CSession& session) {
  struct SOptions {
    std::string day;
    std::string userFood;
    SEntryChoice entry;
    SAmountChoice amount;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("set", StringOrEmpty(IDS_CLI_SET_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddEntryOptions(sub, &o->entry);
  AddAmountOptions(sub, &o->amount, true);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_SET_EXAMPLES);
  OnRun(sub, [o, &session] {
    CPersonalFoods& personal = session.PersonalFoods();
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    return EditEntryOfDay(personal, o->day, o->entry, [&](CMeal& meal, size_t k) {
      int status = kExitOk;
      const auto grams = AmountGrams(personal, o->amount, meal.At(k).Food(), &status);
      if (grams) meal.At(k).SetGrams(*grams);
      return status;
    });
  });
}
