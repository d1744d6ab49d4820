#include "cli/cli_args.h"
#include "cli/commands.h"

int RunAdd(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("add is not available yet");
}
