#include "cli/cli_args.h"
#include "cli/commands.h"

int RunFoods(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("foods is not available yet");
}
