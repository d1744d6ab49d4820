#include <gtest/gtest.h>

#include <string>

#include "support/expect_text.h"
#include "support/temp_dir.h"

using orvanel::test::ExpectHolds;
using orvanel::test::RunCli;

namespace {

// The program and every subcommand explain themselves; a wrong argument is a usage error
// whose message names it.
TEST(CliArguments, HelpVersionAndUsageErrors) {
  struct {
    const char* args;
    int status;
    const char* out;  // a text stdout must hold ("" for none at all)
    const char* err;  // a text stderr must hold ("" for none at all)
  } cases[] = {
      {"--help", 0, "Subcommands:\n  show", ""},
      {"--version", 0, "orvanel-cli " ORVANEL_VERSION "\n", ""},
      {"show --help", 0, "Usage: orvanel-cli show [OPTIONS] DAY", ""},
      {"totals --help", 0, "Examples:\n  orvanel-cli totals", ""},
      {"add --help", 0, "--meal", ""},
      {"import --help", 0, "-o,--output", ""},
      {"foods --help", 0, "--personal", ""},
      {"print --help", 0, "--fat-level", ""},
      {"", 2, "", "orvanel-cli: a command is required\n"},
      {"eat day.ov3", 2, "", "eat"},
      {"show", 2, "", "orvanel-cli: DAY is required\n"},
      {"show a.ov3 --colour red", 2, "", "orvanel-cli: --colour: unknown option\n"},
      {"show a.ov3 --format", 2, "", "orvanel-cli: --format: needs a value\n"},
      {"show a.ov3 --format xml", 2, "", "--format"},
      {"add d.ov3 --meal 6 --food 1", 2, "", "--meal"},
      {"add d.ov3 --meal x --food 1", 2, "", "--meal"},
      {"add d.ov3 --meal 0 --food 1 --grams 70000", 2, "", "--grams"},
      {"import e.csv", 2, "", "orvanel-cli: --output is required\n"},
      {"foods --group 51", 2, "", "orvanel-cli: --group: takes a whole number from 0 to 50\n"},
      {"print a.ov3 -o a.pdf --fat-level 101", 2, "",
       "orvanel-cli: --fat-level: takes a whole number from 0 to 100\n"},
      {"print a.ov3 -o a.pdf --paper a5", 2, "",
       "orvanel-cli: --paper: must be a4, letter or legal\n"},
      {"calc need --sex other", 2, "", "orvanel-cli: --sex: must be male or female\n"},
  };
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(RunCli(c.args, &out, &err), c.status) << c.args;
    ExpectHolds(out, c.out, c.args);
    ExpectHolds(err, c.err, c.args);
  }
}

// Every command that reads foods takes the personal food file.
TEST(CliArguments, EveryFoodReadingCommandTakesUserfood) {
  for (const char* cmd : {"show", "totals", "entries", "add", "remove", "set", "import", "foods",
                          "print", "trend", "suggest"}) {
    std::string out;
    EXPECT_EQ(RunCli(std::string(cmd) + " --help", &out), 0) << cmd;
    EXPECT_NE(out.find("--userfood FILE"), std::string::npos) << cmd;
  }
}

}  // namespace

// Each command offers the formats it writes, in braces in its help (which the completion reads).
TEST(CliArguments, EveryTableCommandTakesTheSameFormats) {
  for (const char* cmd : {"show", "totals", "entries", "foods", "trend", "suggest"}) {
    std::string out;
    EXPECT_EQ(RunCli(std::string(cmd) + " --help", &out), 0) << cmd;
    EXPECT_NE(out.find("--format {text,csv,json,jsonl}"), std::string::npos) << cmd << out;
  }
  std::string out;
  EXPECT_EQ(RunCli("export --help", &out), 0);
  EXPECT_NE(out.find("--format {csv,jsonl}"), std::string::npos) << out;
}
