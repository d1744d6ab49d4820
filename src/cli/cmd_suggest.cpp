#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/profile.h"
#include "base/string_table.h"
#include "calc/intake_preference.h"
#include "calc/recommended_intake.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"
#include "suggest/food_suggestion.h"
#include "suggest/suggest_foods.h"

namespace {

// Quarter servings are exact in decimal: "0.25", "3".
std::string ServingsNumber(double servings) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", servings);
  return text;
}

std::string FoodKey(uint16_t food) {
  // A personal food is named by its line in the personal food file, counted from 1.
  return food < kBuiltInFoodCount ? "\"food\": " + std::to_string(food)
                                  : "\"personal\": " + std::to_string(food - kBuiltInFoodCount + 1);
}

struct SOptions {
  std::string day;
  std::string userFood;
  EFormat format = EFormat::kText;
};

// Foods and amounts that bring the day's short nutrients into the preferred ranges.
int Suggest(CSession& session, const SOptions& a) {
  CPersonalFoods& personal = session.PersonalFoods();
  OpenPersonalFoods(personal, a.userFood);
  CDay day;
  if (!LoadDayOrReport(a.day, &day)) return kExitData;

  SSuggestRequest r;
  r.dayTotal = day.Totals(personal);
  CNutrients recommended;
  ProfileIntakeTargets(session.Profile(), &recommended, &r.low, &r.high);
  r.amountOf = SuggestedEntryAmounts(personal);
  const int count = kBuiltInFoodCount + (personal.Present() ? personal.Count() : 0);
  r.foods.reserve(static_cast<size_t>(count));
  for (int f = 0; f < count; ++f)
    r.foods.push_back(SuggestFoodOf(personal, static_cast<uint16_t>(f)));
  const SSuggestion s = SuggestFoods(r);

  std::vector<std::string> unmet;
  for (int n : s.unmet) unmet.push_back(kAmountKeys[n]);
  switch (a.format) {
    case EFormat::kText:
      for (const SSuggestedFood& f : s.foods) {
        const uint16_t food = static_cast<uint16_t>(r.foods[f.food].key);
        const SFoodLabel label = FoodLabel(FoodName(personal, food), food < kBuiltInFoodCount);
        char servings[32];
        std::snprintf(servings, sizeof servings, "%g", f.Servings());
        std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_FOOD, {std::to_string(food), label.name,
                                                                std::to_string(f.grams), servings})
                                .c_str());
      }
      std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_TOTAL, {AmountsText(s.total)}).c_str());
      if (!unmet.empty()) {
        std::string list;
        for (const std::string& u : unmet) list += (list.empty() ? "" : ", ") + u;
        std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_UNMET, {list}).c_str());
      }
      break;
    case EFormat::kCsv:
      std::printf("kind,food,name,grams,servings,%s\n", AmountsCsvHeader().c_str());
      for (const SSuggestedFood& f : s.foods) {
        const uint16_t food = static_cast<uint16_t>(r.foods[f.food].key);
        const SFoodLabel label = FoodLabel(FoodName(personal, food), food < kBuiltInFoodCount);
        std::printf("food,%u,%s,%u,%s,%s\n", static_cast<unsigned>(food),
                    CsvField(label.name).c_str(), static_cast<unsigned>(f.grams),
                    ServingsNumber(f.Servings()).c_str(),
                    AmountsCsv(ComputeFoodNutrients(personal, food, f.grams)).c_str());
      }
      std::printf("total,,,,,%s\n", AmountsCsv(s.total).c_str());
      for (const std::string& u : unmet) std::printf("unmet,,%s,,,\n", u.c_str());
      break;
    case EFormat::kJsonl:  // not offered by its --format
    case EFormat::kJson: {
      std::string out = "{\"foods\": [";
      for (size_t i = 0; i < s.foods.size(); ++i) {
        const SSuggestedFood& f = s.foods[i];
        const uint16_t food = static_cast<uint16_t>(r.foods[f.food].key);
        const SFoodLabel label = FoodLabel(FoodName(personal, food), food < kBuiltInFoodCount);
        out += (i > 0 ? ", " : "") + std::string("{") + FoodKey(food) +
               ", \"name\": " + JsonEscape(label.name) + ", \"grams\": " + std::to_string(f.grams) +
               ", \"servings\": " + ServingsNumber(f.Servings()) + "}";
      }
      out += "], \"totals\": " + AmountsJson(s.total) + ", \"unmet\": [";
      for (size_t i = 0; i < unmet.size(); ++i) out += (i > 0 ? ", \"" : "\"") + unmet[i] + "\"";
      out += "]}";
      std::printf("%s\n", out.c_str());
      break;
    }
  }
  return s.solved ? kExitOk : kExitData;
}

}  // namespace

void RegisterSuggest(CLI::App& app, CSession& session) {
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("suggest", StringOrEmpty(IDS_CLI_SUGGEST_HELP));
  sub->description(StringOrEmpty(IDS_CLI_SUGGEST_DESCRIPTION));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddFormatOption(sub, &o->format);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_SUGGEST_EXAMPLES);
  OnRun(sub, [o, &session] { return Suggest(session, *o); });
}
