#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "res/command_ids.h"

class CPersonalFoods;

// Grams typed into the amount field: the first four characters read as a decimal
// integer; 0 or more than 10000 (as unsigned 16 bits, so every negative number) is 100.
uint16_t ParseAmountField(std::string_view text);
// "246g"
std::string AmountFieldText(uint16_t grams);
// Serving count of an entry as the food item column shows it: "1.5 units"
// (IDS_UNITS after the number); IDS_ONE_UNIT is shown right after a food is added.
std::string ServingsText(CPersonalFoods& personal, uint16_t food, uint16_t grams);

enum class EQuickKind { kServings, kOunces, kGrams };

struct SQuickAmount {
  int command;
  EQuickKind kind;
  float value;
  const char* label = nullptr;  // a serving multiple's number; see QuickAmountLabel
};

// The quick input menus in their order.
inline constexpr SQuickAmount kServingMultiples[] = {
    {ID_QUICK_SERVINGS_FIRST + 0, EQuickKind::kServings, 0.1f, ".1"},
    {ID_QUICK_SERVINGS_FIRST + 1, EQuickKind::kServings, 0.2f, ".2"},
    {ID_QUICK_SERVINGS_FIRST + 2, EQuickKind::kServings, 0.25f, ".25"},
    {ID_QUICK_SERVINGS_FIRST + 3, EQuickKind::kServings, 0.33f, ".33"},
    {ID_QUICK_SERVINGS_FIRST + 4, EQuickKind::kServings, 0.5f, ".5"},
    {ID_QUICK_SERVINGS_FIRST + 5, EQuickKind::kServings, 0.75f, ".75"},
    {ID_QUICK_SERVINGS_FIRST + 6, EQuickKind::kServings, 1.0f, "1"},
    {ID_QUICK_SERVINGS_FIRST + 7, EQuickKind::kServings, 1.5f, "1.5"},
    {ID_QUICK_SERVINGS_FIRST + 8, EQuickKind::kServings, 2.0f, "2"},
    {ID_QUICK_SERVINGS_FIRST + 9, EQuickKind::kServings, 3.0f, "3"},
    {ID_QUICK_SERVINGS_FIRST + 10, EQuickKind::kServings, 4.0f, "4"},
    {ID_QUICK_SERVINGS_FIRST + 11, EQuickKind::kServings, 5.0f, "5"},
};
inline constexpr SQuickAmount kOunceAmounts[] = {
    {ID_QUICK_OUNCES_FIRST + 0, EQuickKind::kOunces, 1},
    {ID_QUICK_OUNCES_FIRST + 1, EQuickKind::kOunces, 2},
    {ID_QUICK_OUNCES_FIRST + 2, EQuickKind::kOunces, 3},
    {ID_QUICK_OUNCES_FIRST + 3, EQuickKind::kOunces, 4},
    {ID_QUICK_OUNCES_FIRST + 4, EQuickKind::kOunces, 5},
    {ID_QUICK_OUNCES_FIRST + 5, EQuickKind::kOunces, 6},
    {ID_QUICK_OUNCES_FIRST + 6, EQuickKind::kOunces, 7},
    {ID_QUICK_OUNCES_FIRST + 7, EQuickKind::kOunces, 8},
};
inline constexpr SQuickAmount kGramAmounts[] = {
    {ID_QUICK_GRAMS_FIRST + 0, EQuickKind::kGrams, 10},
    {ID_QUICK_GRAMS_FIRST + 1, EQuickKind::kGrams, 25},
    {ID_QUICK_GRAMS_FIRST + 2, EQuickKind::kGrams, 50},
    {ID_QUICK_GRAMS_FIRST + 3, EQuickKind::kGrams, 75},
    {ID_QUICK_GRAMS_FIRST + 4, EQuickKind::kGrams, 100},
    {ID_QUICK_GRAMS_FIRST + 5, EQuickKind::kGrams, 150},
    {ID_QUICK_GRAMS_FIRST + 6, EQuickKind::kGrams, 200},
    {ID_QUICK_GRAMS_FIRST + 7, EQuickKind::kGrams, 250},
    {ID_QUICK_GRAMS_FIRST + 8, EQuickKind::kGrams, 300},
    {ID_QUICK_GRAMS_FIRST + 9, EQuickKind::kGrams, 500},
};
// The inert last line of a servings menu is IDS_UNITS.

// The menu text of a quick amount: a serving multiple's number, "3 oz." or "50 g".
std::string QuickAmountLabel(const SQuickAmount& amount);
// The quick amount of a command, absent for other commands.
std::optional<SQuickAmount> QuickAmountOfCommand(int command);
// Grams that a quick amount gives for a food of the serving weight, before the amount
// field cuts them to four digits (a serving multiple never gives 0).
uint32_t QuickAmountGrams(const SQuickAmount& amount, uint16_t servingWeight);
// The serving weight a quick amount multiplies: the Weight of one serving of food f.
uint16_t ServingWeightOf(CPersonalFoods& personal, uint16_t food);
