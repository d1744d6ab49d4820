#include "cli/cli_args.h"
#include "cli/commands.h"

// A build without Qt has no page layout engine to print with.
int RunPrint(const std::vector<std::string>& args) {
  (void)args;
  return UsageError("print needs the desktop build (ORVANEL_UI=ON)");
}
