#include "cli/cli_args.h"
#include "cli/commands.h"

int RunPrint(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("print is not available yet");
}
