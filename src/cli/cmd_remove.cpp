#include <memory>
#include <string>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "res/string_ids.h"

// Removes one entry of a meal; the entries after it move up by one.
void RegisterRemove(CLI::App& app, CSession&) {
  struct SOptions {
    std::string day;
    int meal = 0;
    int entry = 0;
  };
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("remove", StringOrEmpty(IDS_CLI_REMOVE_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddEntryOptions(sub, &o->meal, &o->entry);
  SetExamples(sub, IDS_CLI_REMOVE_EXAMPLES);
  OnRun(sub, [o] {
    return EditEntryOfDay(o->day, o->meal, o->entry, [](CMeal& meal, size_t k) {
      meal.RemoveAt(k);
      return kExitOk;
    });
  });
}
