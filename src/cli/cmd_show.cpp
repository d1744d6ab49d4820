#include "cli/cli_args.h"
#include "cli/commands.h"

int RunShow(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("show is not available yet");
}
