#include "cli/cli_args.h"
#include "cli/commands.h"

int RunTotals(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("totals is not available yet");
}
