#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

class CPersonalFoods;

// How add and set name a food and its amount on the command line; personal foods are those
// of personal.

// --food INDEX or --food NAME. A name chooses the one food whose name is the text (case
// aside), else the one whose name holds it; none or several is exit 1 listing them. An
// index must be a food of the built-in table or of the personal file.
// The food, or the reason there is none; usage: the text is no index or name at all.
struct SFoodOfText {
  std::optional<uint16_t> food;
  std::string reason;
  bool usage = false;
};
SFoodOfText FoodOfText(CPersonalFoods& personal, const std::string& text);
// FoodOfText for --food: the food, or nothing after printing the message (*status the exit
// status).
std::optional<uint16_t> ChooseFood(CPersonalFoods& personal, const std::string& text, int* status);

// --grams, --ounces, --servings or --amount, at most one of them.
struct SAmountChoice {
  std::optional<int> grams;
  std::optional<double> ounces;
  std::optional<double> servings;
  std::optional<std::string> amount;
  bool Given() const { return grams || ounces || servings || amount; }
};
// required: one of the four must be given (set); otherwise none means one serving (add).
void AddAmountOptions(CLI::App* sub, SAmountChoice* choice, bool required);

// The grams of the chosen amount of food f, as the program's quick input turns servings
// and ounces into grams; one serving when none is given. Nothing after printing the
// message for a text it cannot read or an amount past 65535 g.
std::optional<uint16_t> AmountGrams(CPersonalFoods& personal, const SAmountChoice& choice,
                                    uint16_t food, int* status);
