#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "day/day_file.h"

namespace {

// A report that did not reach its reader (a full disk, a closed output) is a failure,
// not a success with nothing to show.
int FinishOutput(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const int err = errno != 0 ? errno : EIO;
  DataError(DayFileErrorMessage(DayFileErrorFromErrno(err), true, "standard output"));
  return status == kExitOk ? kExitData : status;
}

}  // namespace

// Command-line companion for scripts: reads, writes and reports day files.
int main(int argc, char** argv) {
  struct SCommand {
    const char* name;
    int (*run)(const std::vector<std::string>&);
  };
  static const SCommand kCommands[] = {
      {"show", RunShow},     {"totals", RunTotals}, {"add", RunAdd},
      {"import", RunImport}, {"foods", RunFoods},   {"print", RunPrint},
  };
  if (argc >= 2) {
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const SCommand& c : kCommands) {
      if (std::strcmp(argv[1], c.name) == 0) return FinishOutput(c.run(args));
    }
  }
  return UsageError(
      "usage: orvanel-cli show|totals|add|import|foods|print ... [--format text|csv|json]");
}
