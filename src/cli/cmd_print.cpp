#include <memory>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/print_options.h"
#include "res/string_ids.h"

// print is the one command that needs Qt (fonts, the page layout, the PDF writer): main hands
// it to the printing helper before anything else runs. Its options are listed here too, for
// the program's help; running it here means the helper is not there (a build without Qt).
void RegisterPrint(CLI::App& app, CSession&) {
  auto o = std::make_shared<SPrintOptions>();
  CLI::App* sub = app.add_subcommand("print", StringOrEmpty(IDS_CLI_PRINT_HELP));
  AddPrintOptions(sub, o.get());
  SetExamples(sub, IDS_CLI_PRINT_EXAMPLES);
  OnRun(sub, [] {
    return DataError("print", FormatString(IDS_CLI_PRINT_HELPER_MISSING, {kPrintHelperName}));
  });
}
