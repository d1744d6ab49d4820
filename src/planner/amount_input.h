#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Grams typed into the amount field: the first four characters read as a decimal
// integer; 0 or more than 10000 (as unsigned 16 bits, so every negative number) is 100.
uint16_t ParseAmountField(std::string_view text);
// "246g"
std::string AmountFieldText(uint16_t grams);
// Serving count of an entry as the food item column shows it: "1.5 units".
std::string ServingsText(uint16_t food, uint16_t grams);
// The text shown right after a food is added.
inline constexpr const char* kOneUnitText = "1 unit ";

enum class EQuickKind { kServings, kOunces, kGrams };

struct SQuickAmount {
  int command;
  EQuickKind kind;
  float value;
  const char* label;
};

// The quick input menus in their order.
inline constexpr SQuickAmount kServingMultiples[] = {
    {32795, EQuickKind::kServings, 0.1f, ".1"},   {32796, EQuickKind::kServings, 0.2f, ".2"},
    {32797, EQuickKind::kServings, 0.25f, ".25"}, {32798, EQuickKind::kServings, 0.33f, ".33"},
    {32799, EQuickKind::kServings, 0.5f, ".5"},   {32800, EQuickKind::kServings, 0.75f, ".75"},
    {32801, EQuickKind::kServings, 1.0f, "1"},    {32802, EQuickKind::kServings, 1.5f, "1.5"},
    {32803, EQuickKind::kServings, 2.0f, "2"},    {32804, EQuickKind::kServings, 3.0f, "3"},
    {32805, EQuickKind::kServings, 4.0f, "4"},    {32806, EQuickKind::kServings, 5.0f, "5"},
};
inline constexpr SQuickAmount kOunceAmounts[] = {
    {32815, EQuickKind::kOunces, 1, "1 oz."}, {32816, EQuickKind::kOunces, 2, "2 oz."},
    {32817, EQuickKind::kOunces, 3, "3 oz."}, {32818, EQuickKind::kOunces, 4, "4 oz."},
    {32819, EQuickKind::kOunces, 5, "5 oz."}, {32820, EQuickKind::kOunces, 6, "6 oz."},
    {32821, EQuickKind::kOunces, 7, "7 oz."}, {32822, EQuickKind::kOunces, 8, "8 oz."},
};
inline constexpr SQuickAmount kGramAmounts[] = {
    {32825, EQuickKind::kGrams, 10, "10 g"},   {32826, EQuickKind::kGrams, 25, "25 g"},
    {32827, EQuickKind::kGrams, 50, "50 g"},   {32828, EQuickKind::kGrams, 75, "75 g"},
    {32829, EQuickKind::kGrams, 100, "100 g"}, {32830, EQuickKind::kGrams, 150, "150 g"},
    {32831, EQuickKind::kGrams, 200, "200 g"}, {32832, EQuickKind::kGrams, 250, "250 g"},
    {32833, EQuickKind::kGrams, 300, "300 g"}, {32834, EQuickKind::kGrams, 500, "500 g"},
};
// The inert last line of a servings menu.
inline constexpr const char* kUnitsMenuText = " units";

// The quick amount of a command, absent for other commands.
std::optional<SQuickAmount> QuickAmountOfCommand(int command);
// Grams that a quick amount gives for a food of the serving weight, before the amount
// field cuts them to four digits (a serving multiple never gives 0).
uint32_t QuickAmountGrams(const SQuickAmount& amount, uint16_t servingWeight);
// The serving weight a quick amount multiplies: the Weight of one serving of food f.
uint16_t ServingWeightOf(uint16_t food);
