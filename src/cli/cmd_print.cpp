#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/print_options.h"
#include "res/string_ids.h"

// print is the one command that needs Qt (fonts, the page layout, the PDF writer). Its options
// are read here, so --help and a usage error cost nothing, and the work is handed to the
// printing helper, which takes over this process: its output, messages and exit status are
// print's.
void RegisterPrint(CLI::App& app, CSession& session) {
  auto o = std::make_shared<SPrintOptions>();
  CLI::App* sub = app.add_subcommand("print", StringOrEmpty(IDS_CLI_PRINT_HELP));
  AddPrintOptions(sub, o.get());
  SetExamples(sub, IDS_CLI_PRINT_EXAMPLES);
  OnRun(sub, [o, &session] {
    // Named and unreadable is said here; the helper finds the same file again.
    if (o->userFood != "-" && !OpenPersonalFoods(session, o->userFood)) return kExitData;
    const std::string helper = PrintHelperPath().string();
    if (helper.empty())
      return DataError("print", FormatString(IDS_CLI_PRINT_HELPER_MISSING, {kPrintHelperName}));
    std::vector<std::string> args = PrintArguments(*o);
    args.insert(args.begin(), kPrintHelperName);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    ::execv(helper.c_str(), argv.data());
    return DataError(helper, std::strerror(errno));
  });
}
