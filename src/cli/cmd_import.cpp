#include "cli/cli_args.h"
#include "cli/commands.h"

int RunImport(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("import is not available yet");
}
