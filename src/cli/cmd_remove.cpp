#include <memory>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "res/string_ids.h"

// Removes one entry of a meal, named by its place or its food; the entries after it move up
// by one. "-" is a filter from standard input to standard output.
void RegisterRemove(CLI::App& app, CSession& session) {
  struct SOptions {
    std::string day;
    std::string userFood;
    SEntryChoice entry;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("remove", StringOrEmpty(IDS_CLI_REMOVE_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddEntryOptions(sub, &o->entry);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_REMOVE_EXAMPLES);
  OnRun(sub, [o, &session] {
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    return EditEntryOfDay(session.PersonalFoods(), o->day, o->entry, [](CMeal& meal, size_t k) {
      meal.RemoveAt(k);
      return kExitOk;
    });
  });
}
