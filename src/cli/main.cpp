#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "day/day_file.h"
#include "res/string_ids.h"

namespace {

// A report that did not reach its reader (a full disk, a closed output) is a failure,
// not a success with nothing to show.
int FinishOutput(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const int err = errno != 0 ? errno : EIO;
  DataError(DayFileErrorMessage(DayFileErrorFromErrno(err), true,
                                StringOrEmpty(IDS_CLI_STANDARD_OUTPUT)));
  return status == kExitOk ? kExitData : status;
}

}  // namespace

// Command-line companion for scripts: reads, writes and reports day files.
int main(int argc, char** argv) {
  CSession session;
  CLI::App app(StringOrEmpty(IDS_CLI_ABOUT), "orvanel-cli");
  app.set_version_flag("--version", FormatString(IDS_CLI_VERSION, {ORVANEL_VERSION}),
                       StringOrEmpty(IDS_CLI_VERSION_HELP));
  app.require_subcommand(1);
  app.footer(StringOrEmpty(IDS_CLI_EXIT_STATUS));
  for (auto add : {RegisterShow, RegisterTotals, RegisterAdd, RegisterRemove, RegisterSet,
                   RegisterImport, RegisterExport, RegisterFoods, RegisterPrint, RegisterTrend,
                   RegisterSuggest, RegisterCalc, RegisterProfile, RegisterWeight}) {
    add(app, session);
  }
  auto usageError = [](const std::string& text) {
    std::cerr << FormatString(IDS_CLI_USAGE_ERROR, {text}) << "\n"
              << StringOrEmpty(IDS_CLI_MORE_HELP) << "\n";
    return kExitUsage;
  };
  // The parser would only say that a command is missing.
  if (argc >= 2 && argv[1][0] != '-') {
    const auto all = app.get_subcommands([](const CLI::App*) { return true; });
    if (std::none_of(all.begin(), all.end(),
                     [&](const CLI::App* s) { return s->check_name(argv[1]); }))
      return usageError(FormatString(IDS_CLI_UNKNOWN_COMMAND, {argv[1]}));
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here too, with status 0 and their text on stdout.
    if (e.get_exit_code() == 0) return FinishOutput(app.exit(e));
    return usageError(e.what());
  }
  return FinishOutput(CommandStatus());
}
