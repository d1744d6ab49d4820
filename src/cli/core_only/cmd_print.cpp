#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "res/string_ids.h"

// A build without Qt has no page layout engine to print with.
void RegisterPrint(CLI::App& app, CSession&) {
  CLI::App* sub = app.add_subcommand("print", StringOrEmpty(IDS_CLI_PRINT_CORE_HELP));
  sub->allow_extras();
  OnRun(sub, [] { return UsageError(StringOrEmpty(IDS_CLI_PRINT_NEEDS_UI)); });
}
