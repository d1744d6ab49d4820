/*
 * Declares the options of print and replaces the running program with the printing helper when one
 * is found.
 */
#include "cli/print_options.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

void AddPrintOptions(CLI::App* sub, SPrintOptions* o) {
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  sub->add_option("-o,--output", o->out, StringOrEmpty(IDS_CLI_PDF_HELP))->required();
  sub->add_option("--font", o->font, StringOrEmpty(IDS_CLI_FONT_HELP))->option_text("FAMILY");
  AddWholeOption(sub, "--font-size", &o->fontSize, 8, 72, "PT", IDS_CLI_FONT_SIZE_HELP);
  AddChoiceOption(sub, "--paper", &o->paper, {"a4", "letter", "legal"}, IDS_CLI_PAPER_HELP);
  sub->add_flag("--landscape", o->landscape, StringOrEmpty(IDS_CLI_LANDSCAPE_HELP));
  AddWholeOption(sub, "--fat-level", &o->fatLevel, 0, 100, "PERCENT", IDS_CLI_FAT_LEVEL_HELP);
  AddUserFoodOption(sub, &o->userFood);
}

void ExecPrintHelper(char** argv) {
  // argv is passed on unchanged, so the helper parses the word print and its options again.
  // Control comes back here only if execv fails, and the caller then carries on.
  const std::string helper = PrintHelperPath().string();
  if (helper.empty()) return;
  // execv discards this process's stdio buffers, so pending output must be written before it.
  std::fflush(stdout);
  ::execv(helper.c_str(), argv);
}

fs::path PrintHelperPath() {
  std::error_code ec;
  // The link names the running executable itself, so the search depends on neither the current
  // folder nor argv[0].
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const fs::path& p : {self.parent_path() / kPrintHelperName,
                            self.parent_path() / ORVANEL_PRINT_HELPER_DIR / kPrintHelperName}) {
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}
