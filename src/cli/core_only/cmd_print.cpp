#include "cli/cli_args.h"
#include "cli/commands.h"

// A build without Qt has no page layout engine to print with.
void RegisterPrint(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("print", "the printed analysis (needs the desktop build)");
  sub->allow_extras();
  OnRun(sub, [] { return UsageError("print needs the desktop build (ORVANEL_UI=ON)"); });
}
