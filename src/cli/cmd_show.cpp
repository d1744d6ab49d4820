/*
 * Adds the "show" subcommand, which prints one day file as text, CSV, JSON or JSON lines. The run
 * callback opens the personal foods, settles the extra nutrient columns and loads the day, in that
 * order, and then hands all three to a single printer. Each printer walks the meals in order and
 * gets the figures of an entry from RowOf, so the formats differ in layout and rounding but not in
 * what they compute. The extra nutrients come from the same CNutrientColumns at entry, meal and
 * day level.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/nutrient_output.h"
#include "cli/personal_entries.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace {

// Holds the servings twice: text and CSV print the rounded string, while the JSON forms print the
// exact number.
struct SEntryRow {
  uint16_t food;
  SFoodLabel label;
  uint16_t grams;
  std::string servings;  // as the program shows it, to one decimal
  double exactServings;
  CNutrients amounts;
};

// Works out servings and amounts from the food number and the grams, looking them up through
// personal. A number below kBuiltInFoodCount is a built-in food, and FoodLabel is told which kind
// it gets. The values are listed by position, so they must stay in the field order of SEntryRow.
SEntryRow RowOf(CPersonalFoods& personal, const CFood& f) {
  const double servings = FoodServings(personal, f.Food(), f.Grams());
  return {f.Food(),  FoodLabel(FoodName(personal, f.Food()), f.Food() < kBuiltInFoodCount),
          f.Grams(), OneDecimalToText(servings),
          servings,  ComputeFoodNutrients(personal, f.Food(), f.Grams())};
}

// The keys of an entry after the opening brace; JSON carries the servings unrounded.
std::string EntryJsonKeys(const SEntryRow& r, const CNutrientColumns& n, const CFood& f) {
  // Closes a brace that the caller opened: PrintJson writes just "{", PrintJsonLines has already
  // put the meal and entry keys after it. JsonMember follows the amounts directly, so its text
  // must bring its own leading comma.
  return "\"food\": " + std::to_string(r.food) + ", \"name\": " + JsonEscape(r.label.name) +
         ", \"serving\": " + JsonEscape(r.label.serving) +
         ", \"grams\": " + std::to_string(r.grams) +
         ", \"servings\": " + JsonDouble(r.exactServings) +
         ", \"amounts\": " + AmountsJson(r.amounts) + n.JsonMember(n.Of(f)) + "}";
}

// One object a line for each entry, with its meal and its place in the meal.
void PrintJsonLines(CPersonalFoods& personal, const CNutrientColumns& n, const CDay& day) {
  // Meal and entry are both counted from 0. A meal without entries gives no line, and totals are
  // not part of this format.
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    for (size_t i = 0; i < meal.Count(); ++i) {
      std::printf("{\"meal\": %d, \"entry\": %zu, %s\n", m, i,
                  EntryJsonKeys(RowOf(personal, meal.At(i)), n, meal.At(i)).c_str());
    }
  }
}

std::string PercentsText(const CNutrients& t) {
  return FormatString(IDS_CLI_PERCENTS,
                      {std::to_string(t.PercentFromFat()), std::to_string(t.PercentFromProtein()),
                       std::to_string(t.PercentFromCarbohydrate())});
}

// Prints the title and the total of each meal even when it has no entries. The extra nutrients are
// indented by 6, 4 and 2 spaces for entry, meal and day.
void PrintText(CPersonalFoods& personal, const CNutrientColumns& n, const CDay& day) {
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    std::printf("%s\n", MealTitle(m).c_str());
    for (const CFood& f : meal.Entries()) {
      const SEntryRow r = RowOf(personal, f);
      std::string line = "  " + std::to_string(r.food) + "  " + r.label.name;
      // Without this test a food that has no serving text would show an empty pair of brackets.
      if (!r.label.serving.empty()) line += " [" + r.label.serving + "]";
      line += FormatString(IDS_CLI_ENTRY_AMOUNTS,
                           {std::to_string(r.grams), StringOrEmpty(kNutrientShortUnitBase),
                            r.servings, AmountsText(r.amounts)});
      // Nothing is put between the two strings, so TextLine has to supply any line break it wants
      // before its text; the newline here ends both.
      std::printf("%s%s\n", line.c_str(), n.TextLine(n.Of(f), "      ").c_str());
    }
    const CNutrients t = meal.Totals(personal);
    std::printf(
        "%s%s\n",
        FormatString(IDS_CLI_MEAL_TOTAL, {AmountsText(t), std::to_string(t.PercentFromFat())})
            .c_str(),
        n.TextLine(n.Of(meal), "    ").c_str());
  }
  const CNutrients t = day.Totals(personal);
  std::printf("%s\n%s%s\n", FormatString(IDS_CLI_DAY_TOTAL, {AmountsText(t)}).c_str(),
              PercentsText(t).c_str(), n.TextLine(n.Of(day), "  ").c_str());
}

// The energy from fat, protein and carbohydrate, each row of the CSV has them.
std::string PercentsCsv(const CNutrients& t) {
  return std::to_string(t.PercentFromFat()) + "," + std::to_string(t.PercentFromProtein()) + "," +
         std::to_string(t.PercentFromCarbohydrate());
}

// All three kinds of row share one header, so a total row must keep an empty field for each entry
// column it does not fill. A new column has to go into the header and all three row formats.
void PrintCsv(CPersonalFoods& personal, const CNutrientColumns& n, const CDay& day) {
  std::printf(
      "kind,meal,title,food,name,serving,grams,servings,%s,fat_percent,protein_percent,"
      "carbohydrate_percent%s\n",
      AmountsCsvHeader().c_str(), n.CsvHeader().c_str());
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    // Ends with a comma, so the formats below go straight on with the food field.
    const std::string lead = std::to_string(m) + "," + CsvField(MealTitle(m)) + ",";
    for (const CFood& f : meal.Entries()) {
      const SEntryRow r = RowOf(personal, f);
      // A uint16_t reaches printf as an int; the casts give %u the unsigned type it expects.
      std::printf("entry,%s%u,%s,%s,%u,%s,%s,%s%s\n", lead.c_str(), static_cast<unsigned>(r.food),
                  CsvField(r.label.name).c_str(), CsvField(r.label.serving).c_str(),
                  static_cast<unsigned>(r.grams), r.servings.c_str(), AmountsCsv(r.amounts).c_str(),
                  PercentsCsv(r.amounts).c_str(), n.CsvFields(n.Of(f)).c_str());
    }
    const CNutrients t = meal.Totals(personal);
    // The five commas after the lead leave food, name, serving, grams and servings empty, so the
    // amounts land under their headings.
    std::printf("meal_total,%s,,,,,%s,%s%s\n", lead.c_str(), AmountsCsv(t).c_str(),
                PercentsCsv(t).c_str(), n.CsvFields(n.Of(meal)).c_str());
  }
  const CNutrients t = day.Totals(personal);
  // Seven empty fields here, because a day has no meal number or title either.
  std::printf("day_total,,,,,,,,%s,%s%s\n", AmountsCsv(t).c_str(), PercentsCsv(t).c_str(),
              n.CsvFields(n.Of(day)).c_str());
}

// Collects the whole object in one string and prints it as a single line. A meal total carries
// only the fat percentage, the day total all three.
void PrintJson(CPersonalFoods& personal, const CNutrientColumns& n, const CDay& day) {
  std::string out = "{\"meals\": [";
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    // The std::string is needed: the separator before it is a plain char pointer, and two of those
    // cannot be added.
    out += (m > 0 ? ", " : "") + std::string("{\"meal\": ") + std::to_string(m) +
           ", \"title\": " + JsonEscape(MealTitle(m)) + ", \"entries\": [";
    for (size_t i = 0; i < meal.Count(); ++i) {
      const SEntryRow r = RowOf(personal, meal.At(i));
      // The separator also supplies the opening brace that EntryJsonKeys leaves out.
      out += (i > 0 ? ", {" : "{") + EntryJsonKeys(r, n, meal.At(i));
    }
    const CNutrients t = meal.Totals(personal);
    out += "], \"total\": " + AmountsJson(t) +
           ", \"fat_percent\": " + std::to_string(t.PercentFromFat()) + n.JsonMember(n.Of(meal)) +
           "}";
  }
  const CNutrients t = day.Totals(personal);
  out += "], \"total\": " + AmountsJson(t) +
         ", \"fat_percent\": " + std::to_string(t.PercentFromFat()) +
         ", \"protein_percent\": " + std::to_string(t.PercentFromProtein()) +
         ", \"carbohydrate_percent\": " + std::to_string(t.PercentFromCarbohydrate()) +
         n.JsonMember(n.Of(day)) + "}";
  std::printf("%s\n", out.c_str());
}

}  // namespace

// Every entry of a day with its name, grams, servings and amounts, the meal totals and
// the day total.
void RegisterShow(CLI::App& app, CSession& session) {
  struct SOptions {
    std::string day;
    std::string userFood;
    std::string nutrients;
    bool strict = false;
    EFormat format = EFormat::kText;
  };
  // The parser writes into these fields after this function has returned, and the callback reads
  // them later still. The shared pointer captured by the callback keeps them alive; session is
  // captured by reference and must outlive app.
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("show", StringOrEmpty(IDS_CLI_SHOW_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  AddStrictOption(sub, &o->strict);
  AddNutrientsOption(sub, &o->nutrients);
  SetExamples(sub, IDS_CLI_SHOW_EXAMPLES);
  OnRun(sub, [o, &session] {
    CPersonalFoods& personal = session.PersonalFoods();
    if (!OpenPersonalFoods(session, o->userFood)) return kExitData;
    // The profiles are passed as a function, so NutrientColumnsOf decides whether to fetch them.
    // The spelled-out return type matters: without it the lambda would return a copy.
    const auto n = NutrientColumnsOf(
        o->nutrients, [&]() -> const CFoodProfiles& { return session.FoodProfiles(); });
    if (!n) return kExitUsage;
    CDay day;
    if (!LoadDayOrReport(o->day, &day)) return kExitData;
    const bool missing = WarnMissingPersonalFoods(personal, day, o->day) > 0;
    switch (o->format) {
      case EFormat::kText:
        PrintText(personal, *n, day);
        break;
      case EFormat::kCsv:
        PrintCsv(personal, *n, day);
        break;
      case EFormat::kJson:
        PrintJson(personal, *n, day);
        break;
      case EFormat::kJsonl:
        PrintJsonLines(personal, *n, day);
        break;
    }
    // Missing personal foods change only the exit status, and only with the strict option; the day
    // has been printed in full by then.
    return missing && o->strict ? kExitData : kExitOk;
  });
}
