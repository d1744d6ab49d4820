#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"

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
      if (std::strcmp(argv[1], c.name) == 0) return c.run(args);
    }
  }
  return UsageError(
      "usage: orvanel-cli show|totals|add|import|foods|print ... [--format text|csv|json]");
}
