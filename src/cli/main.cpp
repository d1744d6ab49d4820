#include <algorithm>
#include <cstring>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/print_options.h"
#include "res/string_ids.h"

// Command-line companion for scripts: reads, writes and reports day files. It loads no Qt:
// print hands its work to a helper program that does.
int main(int argc, char** argv) {
  // print is the helper's from its first argument on: handed over before anything is loaded
  // here, so it costs no more than the helper itself. Without the helper the command below
  // says so.
  if (argc >= 2 && std::strcmp(argv[1], "print") == 0) ExecPrintHelper(argv);
  CSession session;
  CLI::App app(StringOrEmpty(IDS_CLI_ABOUT), "orvanel-cli");
  app.set_version_flag("--version", FormatString(IDS_CLI_VERSION, {ORVANEL_VERSION}),
                       StringOrEmpty(IDS_CLI_VERSION_HELP));
  app.require_subcommand(1);
  app.footer(StringOrEmpty(IDS_CLI_EXIT_STATUS));
  for (auto add : {RegisterShow, RegisterTotals, RegisterEntries, RegisterAdd, RegisterRemove,
                   RegisterSet, RegisterImport, RegisterExport, RegisterFoods, RegisterPrint,
                   RegisterTrend, RegisterSuggest, RegisterCalc, RegisterProfile, RegisterWeight,
                   RegisterScore, RegisterRecipe}) {
    add(app, session);
  }
  // The parser would only say that a command is missing.
  if (argc >= 2 && argv[1][0] != '-') {
    const auto all = app.get_subcommands([](const CLI::App*) { return true; });
    if (std::none_of(all.begin(), all.end(),
                     [&](const CLI::App* s) { return s->check_name(argv[1]); }))
      return UsageError(FormatString(IDS_CLI_UNKNOWN_COMMAND, {argv[1]}));
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here too, with status 0 and their text on stdout.
    if (e.get_exit_code() == 0) return FinishOutput(app.exit(e));
    return UsageError(UsageText(e));
  }
  return FinishOutput(CommandStatus());
}
