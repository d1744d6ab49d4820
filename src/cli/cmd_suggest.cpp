/*
 * Adds the "suggest" subcommand, which proposes foods and amounts to complete a day. Suggest
 * gathers the day total, the preferred ranges, the day's entries and all known foods into one
 * SSuggestRequest, passes it to SuggestFoods and prints the answer in the chosen format. The
 * answer names foods by their index in the request, and the excesses also point into its entries,
 * so both lists must stay as they are until printing is done. Whether a solution was found decides
 * the exit status.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/profile.h"
#include "base/string_table.h"
#include "calc/energy_target.h"
#include "calc/intake_preference.h"
#include "calc/person.h"
#include "calc/recommended_intake.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/personal_entries.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"
#include "suggest/food_suggestion.h"
#include "suggest/suggest_foods.h"
#include "suggest/suggestion_text.h"

namespace {

// Quarter servings are exact in decimal: "0.25", "3".
std::string ServingsNumber(double servings) {
  // %g drops trailing zeros and keeps six significant digits, so quarters come out exact up to
  // 9999.75.
  char text[32];
  std::snprintf(text, sizeof text, "%g", servings);
  return text;
}

// Gives a key and its value without braces or comma, for use inside an object. The first personal
// food, whose number equals kBuiltInFoodCount, becomes "personal": 1.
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
  // Must be open before the day is totalled, since the entries may refer to personal foods.
  CPersonalFoods& personal = session.PersonalFoods();
  if (!OpenPersonalFoods(session, a.userFood)) return kExitData;
  CDay day;
  if (!LoadDayOrReport(a.day, &day)) return kExitData;
  // The result is not used: missing personal foods are reported here but do not change the exit
  // status.
  WarnMissingPersonalFoods(personal, day, a.day);

  SSuggestRequest r;
  r.dayTotal = day.Totals(personal);
  CNutrients recommended;
  ProfileIntakeTargets(session.Profile(), &recommended, &r.low, &r.high);
  // The energy cap applies only when the profile describes a person whose goal is kLose; otherwise
  // the ranges stay as the profile gives them. It works on r itself, so it has to come before
  // SuggestFoods, and the ranges printed later are those the search was given.
  if (ProfileHasPerson(session.Profile())) {
    const SEnergyTarget target = ComputeEnergyTarget(ReadPerson(session.Profile()), Today());
    if (target.goal == EGoal::kLose) CapEnergyAtTarget(&r, target.target);
  }
  // Joins the entries of all meals into one list in meal order. The indexes in SExcess::mostFrom
  // refer to this list.
  for (int m = 0; m < kMealCount; ++m) {
    const std::vector<SSuggestEntry> e = SuggestEntriesOf(personal, day.Meal(m).Entries());
    r.entries.insert(r.entries.end(), e.begin(), e.end());
  }
  r.amountOf = SuggestedEntryAmounts(personal);
  // Personal foods are numbered straight after the built-in ones, so a single loop from 0 covers
  // both. With three personal foods the last number is kBuiltInFoodCount + 2; with none present
  // only built-in foods are offered.
  const int count = kBuiltInFoodCount + (personal.Present() ? personal.Count() : 0);
  r.foods.reserve(static_cast<size_t>(count));
  for (int f = 0; f < count; ++f)
    r.foods.push_back(SuggestFoodOf(personal, static_cast<uint16_t>(f)));
  const SSuggestion s = SuggestFoods(r);

  std::vector<std::string> unmet;
  for (int n : s.unmet) unmet.push_back(kAmountKeys[n]);
  // Worked out from the request alone, so the excesses describe the day as it was loaded and not
  // the suggested foods.
  const std::vector<SExcess> excess = Excesses(r);
  // Keys are 32 bits wide in the request, but here they hold food numbers, which fit 16 bits.
  const SuggestFoodName nameOf = [&personal](uint32_t key) {
    const uint16_t food = static_cast<uint16_t>(key);
    return FoodLabel(FoodName(personal, food), food < kBuiltInFoodCount).name;
  };
  switch (a.format) {
    case EFormat::kText:
      for (const SSuggestedFood& f : s.foods) {
        // f.food is an index into r.foods, not a food number; the number is the key stored there.
        const uint16_t food = static_cast<uint16_t>(r.foods[f.food].key);
        const SFoodLabel label = FoodLabel(FoodName(personal, food), food < kBuiltInFoodCount);
        char servings[32];
        std::snprintf(servings, sizeof servings, "%g", f.Servings());
        std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_FOOD, {std::to_string(food), label.name,
                                                                std::to_string(f.grams), servings})
                                .c_str());
      }
      std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_TOTAL, {AmountsText(s.total)}).c_str());
      // First one line with all unmet nutrients, then an indented line with the reason for each.
      if (!unmet.empty()) {
        std::string list;
        for (const std::string& u : unmet) list += (list.empty() ? "" : ", ") + u;
        std::printf("%s\n", FormatString(IDS_CLI_SUGGEST_UNMET, {list}).c_str());
        for (const SUnmet& u : s.why) std::printf("  %s\n", UnmetText(u).c_str());
      }
      for (const SExcess& e : excess) std::printf("%s\n", ExcessText(r, e, nameOf).c_str());
      std::printf("%s\n", RangesText(r.low, r.high).c_str());
      // The JSON output says the same with "complete": false; the CSV rows do not carry it.
      if (!s.optimal) std::printf("%s\n", StringOrEmpty(IDS_SUGGEST_STOPPED).c_str());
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
      // The five commas leave food, name, grams and servings empty, so the sums stand in the
      // amount columns.
      std::printf("total,,,,,%s\n", AmountsCsv(s.total).c_str());
      // Unmet rows put the nutrient key in the name column, and excess rows put their sentence
      // there. That sentence may contain commas, so it goes through CsvField.
      for (const std::string& u : unmet) std::printf("unmet,,%s,,,\n", u.c_str());
      for (const SExcess& e : excess)
        std::printf("excess,,%s,,,\n", CsvField(ExcessText(r, e, nameOf)).c_str());
      break;
    case EFormat::kJsonl:  // the one object on its one line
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
      // The keys are put between quotes as they are, so no name in kAmountKeys may hold a
      // character that JSON has to escape.
      for (size_t i = 0; i < unmet.size(); ++i) out += (i > 0 ? ", \"" : "\"") + unmet[i] + "\"";
      out += "], \"why\": [";
      for (size_t i = 0; i < s.why.size(); ++i) {
        const SUnmet& u = s.why[i];
        // Starting with a std::string makes the whole chain string appends; the literals alone
        // could not be added.
        out += std::string(i > 0 ? ", " : "") + "{\"nutrient\": \"" + kAmountKeys[u.nutrient] +
               "\", \"reason\": \"" + UnmetReasonKey(u.reason) + "\", \"limits\": [";
        for (size_t j = 0; j < u.limits.size(); ++j)
          out += std::string(j > 0 ? ", \"" : "\"") + kAmountKeys[u.limits[j]] + "\"";
        out += "], \"text\": " + JsonEscape(UnmetText(u)) + "}";
      }
      out += "], \"excess\": [";
      for (size_t i = 0; i < excess.size(); ++i) {
        const SExcess& e = excess[i];
        char times[16];
        // Two decimals give a valid JSON number, such as 1.50 for one and a half times the limit.
        std::snprintf(times, sizeof times, "%.2f", e.Times());
        out += std::string(i > 0 ? ", " : "") + "{\"nutrient\": \"" + kAmountKeys[e.nutrient] +
               "\", \"total\": " + std::to_string(e.total) +
               ", \"limit\": " + std::to_string(e.limit) + ", \"times\": " + times +
               ", \"most_from\": [";
        for (size_t j = 0; j < e.mostFrom.size(); ++j) {
          // mostFrom counts in r.entries, what was eaten, while swap below counts in r.foods, what
          // can be offered.
          const uint16_t food = static_cast<uint16_t>(r.entries[e.mostFrom[j]].key);
          out += std::string(j > 0 ? ", " : "") + "{" + FoodKey(food) +
                 ", \"name\": " + JsonEscape(nameOf(food)) + "}";
        }
        out += "], \"swap\": ";
        // The swap is optional. Writing null keeps the key in every excess object.
        if (e.swap) {
          const uint16_t food = static_cast<uint16_t>(r.foods[*e.swap].key);
          out += "{" + FoodKey(food) + ", \"name\": " + JsonEscape(nameOf(food)) + "}";
        } else {
          out += "null";
        }
        out += ", \"text\": " + JsonEscape(ExcessText(r, e, nameOf)) + "}";
      }
      out += "], \"ranges\": {";
      // Index 0 gets no range, so the first object is n = 1 and the comma test is n > 1 rather
      // than n > 0.
      for (int n = 1; n < kNutrientCount; ++n)
        out += std::string(n > 1 ? ", " : "") + "\"" + kAmountKeys[n] +
               "\": {\"low\": " + std::to_string(r.low[n]) +
               ", \"high\": " + std::to_string(r.high[n]) + "}";
      out += std::string("}, \"complete\": ") + (s.optimal ? "true" : "false") + "}";
      std::printf("%s\n", out.c_str());
      break;
    }
  }
  // An unsolved request still prints its full output; only the exit status tells it apart.
  return s.solved ? kExitOk : kExitData;
}

}  // namespace

// Only declares the options; the work waits until the subcommand runs. The callback holds the
// shared pointer, which keeps the fields alive while the parser fills them.
void RegisterSuggest(CLI::App& app, CSession& session) {
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("suggest", StringOrEmpty(IDS_CLI_SUGGEST_HELP));
  sub->description(StringOrEmpty(IDS_CLI_SUGGEST_DESCRIPTION));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_SUGGEST_EXAMPLES);
  OnRun(sub, [o, &session] { return Suggest(session, *o); });
}
