#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

using orvanel::test::RunCli;
using orvanel::test::WriteFile;

namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

const char* const kNotFound =
    ": Cannot find this file. Please verify that the correct path and file name are given.";

// Every command speaks with one voice: the exit status says whose mistake it is (2 the
// command line's, 1 the data's or a file's), and the first line of stderr names the option
// or the file and why, never the parser's inside.
TEST(CliOneVoice, ExitStatusAndFirstLineOfEveryCommand) {
  const std::string kFormats = "orvanel-cli: --format: must be text, csv, json or jsonl";
  const std::string kMeal =
      "orvanel-cli: --meal: takes a meal: 0 to 5 or its title (breakfast, \"snack - morning\", "
      "lunch, ...)";
  const std::string kGrams = "orvanel-cli: --grams: takes whole grams from 0 to 65535";
  const std::string kNoFood = "orvanel-cli: --food: food 5000 does not exist";
  const std::string kNoUserfood = std::string("orvanel-cli: nope.txt") + kNotFound;
  struct {
    const char* args;
    int status;
    std::string err;  // the first line of stderr
  } cases[] = {
      // A day file (or the CSV, or the folder) named and not there.
      {"show missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"totals d.ov3 missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"entries missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"add nodir/d.ov3 --meal 0 --food 1", 1, std::string("orvanel-cli: nodir/d.ov3") + kNotFound},
      {"remove missing.ov3 --meal 0 --entry 0", 1,
       std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"set missing.ov3 --meal 0 --entry 0 --grams 5", 1,
       std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"import missing.csv -o x.ov3", 1, std::string("orvanel-cli: missing.csv") + kNotFound},
      {"export missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"print missing.ov3 -o x.pdf", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"suggest missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"calc plan missing.ov3", 1, std::string("orvanel-cli: missing.ov3") + kNotFound},
      {"trend nodir", 1, "orvanel-cli: nodir: No such file or directory"},
      // A personal food file named and not there: never totals without it.
      {"show d.ov3 --userfood nope.txt", 1, kNoUserfood},
      {"totals d.ov3 --userfood nope.txt", 1, kNoUserfood},
      {"entries d.ov3 --userfood nope.txt", 1, kNoUserfood},
      {"add d.ov3 --meal 0 --food 1 --userfood nope.txt", 1, kNoUserfood},
      {"remove d.ov3 --meal 0 --entry 0 --userfood nope.txt", 1, kNoUserfood},
      {"set d.ov3 --meal 0 --entry 0 --grams 5 --userfood nope.txt", 1, kNoUserfood},
      {"import e.csv -o x.ov3 --userfood nope.txt", 1, kNoUserfood},
      {"foods --userfood nope.txt", 1, kNoUserfood},
      {"print d.ov3 -o x.pdf --userfood nope.txt", 1, kNoUserfood},
      {"trend . --userfood nope.txt", 1, kNoUserfood},
      {"suggest d.ov3 --userfood nope.txt", 1, kNoUserfood},
      {"calc plan d.ov3 --userfood nope.txt", 1, kNoUserfood},
      // A food that does not exist, by index or by name.
      {"add d.ov3 --meal 0 --food 5000", 1, kNoFood},
      {"add d.ov3 --meal 0 --food 'no such food'", 1,
       "orvanel-cli: --food: no food is named \"no such food\""},
      {"remove d.ov3 --meal 0 --food 5000", 1, kNoFood},
      {"set d.ov3 --meal 0 --food 5000 --grams 5", 1, kNoFood},
      {"import unknown.csv -o x.ov3", 1, "orvanel-cli: unknown.csv:2: food 5000 does not exist"},
      // A format the command does not write.
      {"show d.ov3 --format xml", 2, kFormats},
      {"show d.ov3 --format 2", 2, kFormats},
      {"totals d.ov3 --format xml", 2, kFormats},
      {"entries d.ov3 --format xml", 2, kFormats},
      {"foods --format xml", 2, kFormats},
      {"trend . --format xml", 2, kFormats},
      {"suggest d.ov3 --format xml", 2, kFormats},
      {"export d.ov3 --format text", 2, "orvanel-cli: --format: must be csv or jsonl"},
      {"calc bmi --format csv", 2, "orvanel-cli: --format: must be text or json"},
      // A fraction of a gram.
      {"add d.ov3 --meal 0 --food 1 --grams 12.5", 2, kGrams},
      {"set d.ov3 --meal 0 --entry 0 --grams 12.5", 2, kGrams},
      {"import fraction.csv -o x.ov3", 1,
       "orvanel-cli: fraction.csv:2: the grams must be a number from 0 to 65535"},
      // A meal out of range.
      {"add d.ov3 --meal 6 --food 1", 2, kMeal},
      {"remove d.ov3 --meal 6 --entry 0", 2, kMeal},
      {"set d.ov3 --meal -1 --entry 0 --grams 5", 2, kMeal},
      {"import meal.csv -o x.ov3", 1,
       "orvanel-cli: meal.csv:2: the meal must be a number from 0 to 5 or the title of a meal"},
      // Other values out of their range and options that do not exist.
      {"calc bmi --weight 1000", 2,
       "orvanel-cli: --weight: 1000 lb is out of range: 50 to 400 lb. 1000 without a unit is in "
       "pounds."},
      {"calc need --age 19", 2, "orvanel-cli: --age: must be from 20 to 65, not 19"},
      {"add d.ov3 --meal 0 --food 1 --servings 0", 2,
       "orvanel-cli: --servings: takes a number greater than 0"},
      {"show d.ov3 --colour red", 2, "orvanel-cli: --colour: unknown option"},
      {"eat d.ov3", 2, "orvanel-cli: eat: unknown command"},
  };
  std::string out, err;
  ASSERT_EQ(RunCli("add d.ov3 --meal 0 --food 1", &out, &err), 0) << err;
  WriteFile("e.csv", "meal,food,grams\n0,1,10\n");
  WriteFile("unknown.csv", "meal,food,grams\n0,5000,10\n");
  WriteFile("fraction.csv", "meal,food,grams\n0,1,12.5\n");
  WriteFile("meal.csv", "meal,food,grams\n6,1,10\n");
  for (const auto& c : cases) {
    EXPECT_EQ(RunCli(c.args, &out, &err), c.status) << c.args << "\n" << err;
    EXPECT_EQ(FirstLine(err), c.err) << c.args;
  }
}

// Every message is one line: a file's error never spreads over three.
TEST(CliOneVoice, MessagesAreOneLine) {
  WriteFile("junk.ov3", "not a day");
  std::string out, err;
  EXPECT_EQ(RunCli("show junk.ov3", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: junk.ov3: Unexpected file format.\n");
  EXPECT_EQ(RunCli("totals missing.ov3 junk.ov3", &out, &err), 1);
  EXPECT_EQ(err, std::string("orvanel-cli: missing.ov3") + kNotFound +
                     "\norvanel-cli: junk.ov3: Unexpected file format.\n");
}

}  // namespace
