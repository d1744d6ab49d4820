/*
 * Turns what the user typed for a food and an amount into a food index and whole grams. FoodOfText
 * matches the text and gives a reason without printing; ChooseFood prints that reason and sets the
 * exit status. The food has to be settled before AmountGrams is called, since its serving weight
 * and measures decide what an amount comes to. ChooseFood and AmountGrams write status only when
 * they return nothing, so a caller may read it only then.
 */
#include "cli/food_choice.h"

#include <cctype>
#include <vector>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "day/entry_csv.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_portions.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "planner/amount_input.h"
#include "planner/amount_text.h"
#include "res/string_ids.h"

namespace {

// Limits the list in the message of FoodOfText: 27 matches give 20 lines and then a line saying
// that 7 more exist.
constexpr size_t kMaxCandidatesShown = 20;

// Works byte by byte. The cast is needed because tolower accepts only unsigned char values and
// EOF, while a byte of a UTF-8 name can be negative as a char.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  // For a blank text there is no first character, and substr would throw on npos. Otherwise the
  // length is last + 1 - b: "  rice " has b = 2 and last = 5, which gives 4 characters.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") + 1 - b);
}

struct SCandidate {
  uint16_t food;
  std::string name;
};

// Lists the built-in foods and then the personal ones, both by rising index, and matches are later
// shown in this order. A personal food's index is its place in Names() added to
// kFirstPersonalFood, so the third has kFirstPersonalFood + 2.
std::vector<SCandidate> AllFoods(CPersonalFoods& personal) {
  std::vector<SCandidate> all;
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    all.push_back({f, FoodLabel(FoodName(personal, f)).name});
  const std::vector<std::string> names = personal.Names();
  for (size_t k = 0; k < names.size(); ++k)
    all.push_back({static_cast<uint16_t>(kFirstPersonalFood + k), names[k]});
  return all;
}

}  // namespace

SFoodOfText FoodOfText(CPersonalFoods& personal, const std::string& text) {
  // Digits and spaces alone are taken as an index, so a food whose whole name is a number can be
  // chosen only by its index. One letter is enough to make the text a name.
  if (!text.empty() && text.find_first_not_of("0123456789 ") == std::string::npos) {
    const auto f = ParseWord(text);
    // The last field of the result marks a usage error: true for text that cannot be a food at
    // all, false for a food that was not found or not unique.
    if (!f) return {std::nullopt, FormatString(IDS_CLI_NOT_A_FOOD_INDEX, {text}), true};
    // An index names a food only while the table or the personal file has it.
    if (*f >= kFirstPersonalFood + (personal.Present() ? personal.Count() : 0))
      return {std::nullopt, FormatString(IDS_CLI_FOOD_NOT_EXIST, {std::to_string(*f)}), false};
    return {f, {}, false};
  }
  const std::string wanted = Lower(Trimmed(text));
  if (wanted.empty()) return {std::nullopt, StringOrEmpty(IDS_CLI_FOOD_NEEDED), true};
  // An exact name beats names that merely contain the text: "rice" picks a food named "Rice" even
  // when "Rice pudding" exists. Only without an exact match do the containing names count, and
  // then a single one is enough.
  std::vector<SCandidate> exact, holding;
  for (SCandidate& c : AllFoods(personal)) {
    const std::string name = Lower(c.name);
    if (name == wanted)
      exact.push_back(c);
    else if (name.find(wanted) != std::string::npos)
      holding.push_back(c);
  }
  const std::vector<SCandidate>& found = exact.empty() ? holding : exact;
  if (found.size() == 1) return {found[0].food, {}, false};
  if (found.empty()) return {std::nullopt, FormatString(IDS_CLI_NO_FOOD_NAMED, {text}), false};
  // The candidates follow the message's line, one a line, for the user to pick by index.
  std::string message = FormatString(IDS_CLI_FOODS_MATCH, {std::to_string(found.size()), text});
  for (size_t i = 0; i < found.size() && i < kMaxCandidatesShown; ++i)
    message += "\n  " + std::to_string(found[i].food) + "  " + found[i].name;
  if (found.size() > kMaxCandidatesShown)
    message += "\n" + FormatString(IDS_CLI_MORE_FOODS,
                                   {std::to_string(found.size() - kMaxCandidatesShown)});
  return {std::nullopt, message, false};
}

std::optional<uint16_t> ChooseFood(CPersonalFoods& personal, const std::string& text, int* status) {
  const SFoodOfText r = FoodOfText(personal, text);
  if (!r.food) *status = r.usage ? UsageError("--food", r.reason) : DataError("--food", r.reason);
  return r.food;
}

// At most one amount may be given in either case. When required is false and none is given,
// AmountGrams falls back to one serving.
void AddAmountOptions(CLI::App* sub, SAmountChoice* choice, bool required) {
  CLI::Option_group* group = sub->add_option_group(
      "amount", StringOrEmpty(required ? IDS_CLI_AMOUNT_ONE : IDS_CLI_AMOUNT_AT_MOST_ONE));
  AddWholeOption(group, "--grams", &choice->grams, 0, 0xFFFF, "GRAMS", IDS_CLI_GRAMS_HELP,
                 IDS_CLI_TAKES_GRAMS);
  AddPositiveOption(group, "--ounces", &choice->ounces, IDS_CLI_OUNCES_HELP);
  AddPositiveOption(group, "--servings", &choice->servings, IDS_CLI_SERVINGS_HELP);
  group->add_option("--amount", choice->amount, StringOrEmpty(IDS_CLI_AMOUNT_HELP))
      ->option_text("TEXT");
  if (required)
    group->require_option(1);
  else
    group->require_option(0, 1);
}

std::optional<uint16_t> AmountGrams(CPersonalFoods& personal, const SAmountChoice& choice,
                                    uint16_t food, int* status) {
  const uint16_t serving = ServingWeightOf(personal, food);
  std::optional<SQuickAmount> quick;
  std::string what;
  // Plain grams need no conversion and are returned at once, 0 included. The cast loses nothing
  // because the option is limited to 0xFFFF.
  if (choice.grams) return static_cast<uint16_t>(*choice.grams);
  if (choice.ounces) {
    // Ounces and servings are put in the form that a typed amount is read into, so all three share
    // the conversion and the size check at the end.
    quick = SQuickAmount{0, EQuickKind::kOunces, static_cast<float>(*choice.ounces), ""};
    what = "--ounces";
  } else if (choice.servings) {
    quick = SQuickAmount{0, EQuickKind::kServings, static_cast<float>(*choice.servings), ""};
    what = "--servings";
  } else if (choice.amount) {
    what = "--amount";
    const CAmountText units = CAmountText::OfFood(personal, food);
    quick = units.Read(*choice.amount);
    // Text that can be read but comes to 0 grams is refused like unreadable text. The message adds
    // the food's own measures if it has some.
    if (!quick || QuickAmountGrams(*quick, serving) == 0) {
      std::string measure;
      for (const SFoodPortion& p : FoodPortions(food))
        measure += (measure.empty() ? "" : ", ") + p.text;
      *status = DataError(
          "--amount",
          FormatString(IDS_CLI_AMOUNT_UNREADABLE, {*choice.amount}) +
              (measure.empty() ? "" : FormatString(IDS_CLI_AMOUNT_OR_MEASURE, {measure})));
      return std::nullopt;
    }
  } else {
    return serving;
  }
  const uint32_t grams = QuickAmountGrams(*quick, serving);
  // Tested while still 32 bits wide: 70000 grams cut to 16 bits would silently become 4464.
  if (grams > 0xFFFF) {
    *status = UsageError(FormatString(IDS_CLI_AMOUNT_TOO_LARGE, {what, std::to_string(grams)}));
    return std::nullopt;
  }
  return static_cast<uint16_t>(grams);
}
