#include "cli/food_choice.h"

#include <cctype>
#include <vector>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/day_report.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_portions.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "planner/amount_input.h"
#include "planner/amount_text.h"
#include "res/string_ids.h"

namespace {

constexpr size_t kMaxCandidatesShown = 20;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") + 1 - b);
}

struct SCandidate {
  uint16_t food;
  std::string name;
};

std::vector<SCandidate> AllFoods(CPersonalFoods& personal) {
  std::vector<SCandidate> all;
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    all.push_back({f, FoodLabel(FoodName(personal, f)).name});
  const std::vector<std::string> names = personal.Names();
  for (size_t k = 0; k < names.size(); ++k)
    all.push_back({static_cast<uint16_t>(kFirstPersonalFood + k), names[k]});
  return all;
}

// A food index names a food only while the table or the personal file has it; the
// messages are the ones the food lists show for such an index.
bool ExistingFood(CPersonalFoods& personal, uint16_t f, int* status) {
  if (f < kBuiltInFoodCount) return true;
  if (!personal.Present()) {
    *status = DataError(FormatString(IDS_CLI_FOOD_MESSAGE,
                                     {std::to_string(f), StringOrEmpty(IDS_NO_PERSONAL_FOODS)}));
    return false;
  }
  if (f >= kFirstPersonalFood + personal.Count()) {
    *status = DataError(
        FormatString(IDS_CLI_FOOD_MESSAGE,
                     {std::to_string(f), FoodLabel(FoodName(personal, kMissingFoodIndex)).name}));
    return false;
  }
  return true;
}

}  // namespace

std::optional<uint16_t> ChooseFood(CPersonalFoods& personal, const std::string& text, int* status) {
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
    const auto f = ParseWord(text);
    if (!f) {
      *status = UsageError(FormatString(IDS_CLI_NOT_A_FOOD_INDEX, {text}));
      return std::nullopt;
    }
    if (!ExistingFood(personal, *f, status)) return std::nullopt;
    return f;
  }
  const std::string wanted = Lower(Trimmed(text));
  if (wanted.empty()) {
    *status = UsageError(StringOrEmpty(IDS_CLI_FOOD_NEEDED));
    return std::nullopt;
  }
  std::vector<SCandidate> exact, holding;
  for (SCandidate& c : AllFoods(personal)) {
    const std::string name = Lower(c.name);
    if (name == wanted)
      exact.push_back(c);
    else if (name.find(wanted) != std::string::npos)
      holding.push_back(c);
  }
  const std::vector<SCandidate>& found = exact.empty() ? holding : exact;
  if (found.size() == 1) return found[0].food;
  std::string message;
  if (found.empty()) {
    message = FormatString(IDS_CLI_NO_FOOD_NAMED, {text});
  } else {
    message = FormatString(IDS_CLI_FOODS_MATCH, {std::to_string(found.size()), text});
    for (size_t i = 0; i < found.size() && i < kMaxCandidatesShown; ++i)
      message += "\n  " + std::to_string(found[i].food) + "  " + found[i].name;
    if (found.size() > kMaxCandidatesShown)
      message += "\n" + FormatString(IDS_CLI_MORE_FOODS,
                                     {std::to_string(found.size() - kMaxCandidatesShown)});
  }
  *status = DataError(message);
  return std::nullopt;
}

void AddAmountOptions(CLI::App* sub, SAmountChoice* choice, bool required) {
  CLI::Option_group* group = sub->add_option_group(
      "amount", StringOrEmpty(required ? IDS_CLI_AMOUNT_ONE : IDS_CLI_AMOUNT_AT_MOST_ONE));
  group->add_option("--grams", choice->grams, StringOrEmpty(IDS_CLI_GRAMS_HELP))
      ->check(CLI::Range(0, 0xFFFF));
  group->add_option("--ounces", choice->ounces, StringOrEmpty(IDS_CLI_OUNCES_HELP))
      ->check(CLI::PositiveNumber);
  group->add_option("--servings", choice->servings, StringOrEmpty(IDS_CLI_SERVINGS_HELP))
      ->check(CLI::PositiveNumber);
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
  if (choice.grams) return static_cast<uint16_t>(*choice.grams);
  if (choice.ounces) {
    quick = SQuickAmount{0, EQuickKind::kOunces, static_cast<float>(*choice.ounces), ""};
    what = "--ounces";
  } else if (choice.servings) {
    quick = SQuickAmount{0, EQuickKind::kServings, static_cast<float>(*choice.servings), ""};
    what = "--servings";
  } else if (choice.amount) {
    what = "--amount";
    const CAmountText units = CAmountText::OfFood(personal, food);
    quick = units.Read(*choice.amount);
    if (!quick || QuickAmountGrams(*quick, serving) == 0) {
      std::string measure;
      for (const SFoodPortion& p : FoodPortions(food))
        measure += (measure.empty() ? "" : ", ") + p.text;
      *status =
          DataError(FormatString(IDS_CLI_AMOUNT_UNREADABLE, {*choice.amount}) +
                    (measure.empty() ? "" : FormatString(IDS_CLI_AMOUNT_OR_MEASURE, {measure})));
      return std::nullopt;
    }
  } else {
    return serving;
  }
  const uint32_t grams = QuickAmountGrams(*quick, serving);
  if (grams > 0xFFFF) {
    *status = UsageError(FormatString(IDS_CLI_AMOUNT_TOO_LARGE, {what, std::to_string(grams)}));
    return std::nullopt;
  }
  return static_cast<uint16_t>(grams);
}
