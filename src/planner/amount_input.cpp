/*
 * Converts amounts between typed text, quick menu entries, grams and labels, keeping no state. A
 * menu command becomes a quick amount through QuickAmountOfCommand, and QuickAmountGrams turns
 * that into grams with the weight from ServingWeightOf. Fractions of a gram are cut, not rounded.
 */
#include "planner/amount_input.h"

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/number_text.h"
#include "res/string_ids.h"

uint16_t ParseAmountField(std::string_view text) {
  text = text.substr(0, 4);
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int32_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + (text[i] - '0');
  // A negative number wraps to a large unsigned one, -5 to 65531, so the upper limit turns it into
  // 100. Text without digits leaves 0, which gives 100 too.
  const uint16_t grams = static_cast<uint16_t>(negative ? -n : n);
  return grams == 0 || grams > 10000 ? 100 : grams;
}

std::string AmountFieldText(uint16_t grams) { return std::to_string(grams) + "g"; }

std::string ServingsText(CPersonalFoods& personal, uint16_t food, uint16_t grams) {
  return OneDecimalToText(FoodServings(personal, food, grams)) + StringOrEmpty(IDS_UNITS);
}

std::string QuickAmountLabel(const SQuickAmount& amount) {
  const std::string value = std::to_string(static_cast<int>(amount.value));
  switch (amount.kind) {
    case EQuickKind::kOunces:
      return FormatString(IDS_QUICK_OUNCES, {value});
    case EQuickKind::kGrams:
      return FormatString(IDS_QUICK_GRAMS, {value});
    case EQuickKind::kServings:
      break;
  }
  // As an integer .25 would read 0, so a serving multiple shows its stored label. A std::string
  // can't be built from null, hence the empty text.
  return amount.label != nullptr ? amount.label : "";
}

std::optional<SQuickAmount> QuickAmountOfCommand(int command) {
  for (const SQuickAmount& a : kServingMultiples)
    if (a.command == command) return a;
  for (const SQuickAmount& a : kOunceAmounts)
    if (a.command == command) return a;
  for (const SQuickAmount& a : kGramAmounts)
    if (a.command == command) return a;
  return std::nullopt;
}

uint16_t ServingWeightOf(CPersonalFoods& personal, uint16_t food) {
  return static_cast<uint16_t>(ComputeFoodNutrients(personal, food, 0)[kWeight]);
}

uint32_t QuickAmountGrams(const SQuickAmount& amount, uint16_t servingWeight) {
  switch (amount.kind) {
    case EQuickKind::kServings: {
      const auto grams = static_cast<uint32_t>(static_cast<float>(servingWeight) * amount.value);
      // 0.1 of a 5 g serving is 0.5, cut to 0 and raised to 1.
      return grams == 0 ? 1 : grams;
    }
    case EQuickKind::kOunces:
      // 3 oz is 85.05, cut to 85.
      return static_cast<uint32_t>(amount.value * 28.35f);
    case EQuickKind::kGrams:
      break;
  }
  return static_cast<uint32_t>(amount.value);
}
