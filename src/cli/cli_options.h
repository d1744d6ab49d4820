#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_args.h"

// Options that check their own values and say in the program's words what they take, so
// that a wrong value reads "orvanel-cli: --grams: takes whole grams from 0 to 65535" and
// never the parser's inside. Every such mistake is a usage error (exit 2).

// A meal as its number 0-5 or its title in any case ("Lunch", "snack - morning").
std::optional<int> MealOfText(const std::string& text);
// "--meal M", required, a number or a title.
void AddMealOption(CLI::App* sub, int* meal);

// "--NAME N": a whole number from lo to hi; reasonId has %1 and %2 for the bounds.
void AddWholeOption(CLI::App* sub, const std::string& name, int* value, int lo, int hi,
                    const std::string& kind, int helpId, int reasonId = 0);
void AddWholeOption(CLI::App* sub, const std::string& name, std::optional<int>* value, int lo,
                    int hi, const std::string& kind, int helpId, int reasonId = 0);
// "--NAME X": a number greater than 0.
void AddPositiveOption(CLI::App* sub, const std::string& name, std::optional<double>* value,
                       int helpId);
// "--NAME WORD": one of the words, in any case; the value kept is the word as listed.
void AddChoiceOption(CLI::App* sub, const std::string& name, std::optional<std::string>* value,
                     const std::vector<std::string>& words, int helpId);

// A whole number from lo to hi, else reasonId's text (%1 and %2 the bounds).
CLI::Validator WholeValidator(int lo, int hi, int reasonId = 0);
// One of the words in any case, kept as listed, else "must be a, b or c".
CLI::Validator ChoiceValidator(const std::vector<std::string>& words);
// "{a,b,c}", as the help shows the values an option takes (the completion reads it there).
std::string Braced(const std::vector<std::string>& words);

// "--NAME WORD" that sets *value to the value of the word chosen.
template <typename T>
CLI::Option* AddEnumOption(CLI::App* sub, const std::string& name, T* value,
                           const std::vector<std::pair<std::string, T>>& choices,
                           const std::string& help) {
  std::vector<std::string> words;
  for (const auto& c : choices) words.push_back(c.first);
  return sub
      ->add_option_function<std::string>(
          name,
          [value, choices](const std::string& s) {
            for (const auto& c : choices) {
              if (c.first == s) *value = c.second;
            }
          },
          help)
      ->option_text(Braced(words))
      ->check(ChoiceValidator(words));
}

// "--format F" with the formats the command writes, the first the default.
void AddFormatOption(CLI::App* sub, EFormat* format, std::initializer_list<EFormat> formats);
// The formats of every command that prints a table.
inline constexpr std::initializer_list<EFormat> kTableFormats = {EFormat::kText, EFormat::kCsv,
                                                                 EFormat::kJson, EFormat::kJsonl};

// "a, b, c or d".
std::string ListText(const std::vector<std::string>& words);

// The one line a parse error gets: "--grams: takes whole grams from 0 to 65535",
// "--colour: unknown option", "DAY is required".
std::string UsageText(const CLI::ParseError& e);
