/*
 * Registers the foods subcommand, which lists foods with their serving and the nutrient amounts of
 * 100 g. The run callback opens the personal foods, unless the survey table was asked for, and
 * passes the parsed options to Foods. Foods either hands over to UsdaFoods, which prints straight
 * from the survey table, or first gathers rows from the built-in and personal foods and then
 * prints them in the chosen format. Both paths end by the same rule: a search without a result is
 * an error, though the output around it is already complete.
 */
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/personal_entries.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_search_tables.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_food_file.h"
#include "food/personal_foods.h"
#include "food/ranked_search.h"
#include "food/recipe_file.h"
#include "food/usda_table.h"
#include "res/string_ids.h"

namespace {

// One food ready to print, whatever its source, so that the printers need no food table. The
// strings are copies of its own. servingGrams is the weight of one serving, while amounts belong
// to 100 g.
struct SFoodRow {
  uint16_t food;
  std::string name;
  std::string serving;
  int32_t servingGrams;
  int group;  // -1 for a personal food
  CNutrients amounts;
};

// text: the food's name text, "index;Name[serving".
SFoodRow BuiltInRow(CPersonalFoods& personal, uint16_t f, const std::string& text) {
  SFoodLabel l = FoodLabel(text);
  return {f,
          std::move(l.name),
          std::move(l.serving),
          ServingWeight(f),
          GroupOfFood(f),
          ComputeFoodNutrients(personal, f, 100)};
}

// k is a position in the personal table; the food index lies kFirstPersonalFood above it, so k = 3
// becomes kFirstPersonalFood + 3. The serving text stays empty and the first of the food's values
// serves as the serving weight.
SFoodRow PersonalRow(CPersonalFoods& personal, uint16_t k, const std::string& name) {
  const uint16_t f = static_cast<uint16_t>(kFirstPersonalFood + k);
  return {f, Utf8Text(name), "", personal.Values(k)[0], -1, ComputeFoodNutrients(personal, f, 100)};
}

// Entry 0 of the nutrients is treated apart: only its unit is used, after the serving weight, and
// the loop over the amounts starts at 1. A serving text "1 cup" of 240 starts the bracket with "1
// cup, 240"; without a text it starts with "240".
void PrintText(const SFoodRow& r) {
  // The nutrients' names and units, looked up once for a listing of any length.
  static const auto kLabels = [] {
    // Filled on the first call and kept until the program ends, so the string table has to be
    // ready before the first row is printed.
    std::array<std::pair<std::string, std::string>, kNutrientCount> l;
    for (int i = 0; i < kNutrientCount; ++i)
      l[static_cast<size_t>(i)] = {StringOrEmpty(kNutrientNameBase + i),
                                   StringOrEmpty(kNutrientShortUnitBase + i)};
    return l;
  }();
  std::string line = std::to_string(r.food);
  line.append("  ").append(r.name).append(" [");
  if (!r.serving.empty()) line.append(r.serving).append(", ");
  line.append(WholeToText(r.servingGrams)).append(" ").append(kLabels[0].second).append("]:");
  for (int i = 1; i < kNutrientCount; ++i) {
    const auto& [name, unit] = kLabels[static_cast<size_t>(i)];
    line.append(i > 1 ? ", " : " ").append(name).append(" ");
    line.append(WholeToText(r.amounts[i])).append(" ").append(unit);
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// The columns must keep the order of the header that Foods prints, with one key in kAmountKeys for
// each nutrient. Unlike the text form, entry 0 is a column too. A personal food leaves the group
// field empty but keeps its comma, so that the later columns do not shift.
void PrintCsv(const SFoodRow& r) {
  std::string line = std::to_string(r.food) + "," + CsvField(r.name) + "," + CsvField(r.serving) +
                     "," + std::to_string(r.servingGrams) + "," +
                     (r.group < 0 ? std::string() : std::to_string(r.group));
  for (int i = 0; i < kNutrientCount; ++i) {
    line += ',';
    line += std::to_string(r.amounts[i]);
  }
  std::printf("%s\n", line.c_str());
}

// Returns the object without a line end, so that Foods can put it in an array or on a line of its
// own. JsonEscape supplies the quotes around a string, which is why none are written here.
std::string Json(const SFoodRow& r) {
  return "{\"food\": " + std::to_string(r.food) + ", \"name\": " + JsonEscape(r.name) +
         ", \"serving\": " + JsonEscape(r.serving) +
         ", \"serving_grams\": " + std::to_string(r.servingGrams) +
         ", \"group\": " + (r.group < 0 ? std::string("null") : std::to_string(r.group)) +
         ", \"amounts\": " + AmountsJson(r.amounts) + "}";
}

// The optional fields tell an option that was not given from one given with an empty or zero
// value: group 0 is a real group, and an empty search text reaches the check in Foods instead of
// listing everything.
struct SFoodsOptions {
  std::optional<int> group;
  std::optional<std::string> search;
  bool personal = false;
  bool usda = false;
  std::string userFood;
  EFormat format = EFormat::kText;
};

// %g keeps six significant digits and drops trailing zeros: 240.0 becomes "240" and 28.35 stays
// "28.35". The longest such text is far shorter than the buffer.
std::string GramsText(double grams) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", grams);
  return buf;
}

// A search that finds nothing says so and fails, as grep does; what was printed (a header,
// an empty list) stays well-formed.
int NothingFound(const std::string& query) {
  return DataError("--search", FormatString(IDS_CLI_NOTHING_FOUND, {query}));
}

// The survey table: code, name, household portions and the amounts of 100 g (rounded),
// in food-code order or, with a search, best matches first.
int UsdaFoods(const SFoodsOptions& o) {
  const CUsdaTable& table = CUsdaTable::Instance();
  // Holds positions in the table, not food codes. The search yields positions as well, so one loop
  // prints both cases.
  std::vector<size_t> order;
  if (o.search) {
    order = SearchTable(CFoodQuery(*o.search), SurveyFoodSearch());
  } else {
    for (size_t i = 0; i < table.Count(); ++i) order.push_back(i);
  }
  if (o.format == EFormat::kCsv) {
    std::string header = "code,name,portions";
    for (const char* key : kAmountKeys) header += std::string(",") + key;
    std::printf("%s\n", header.c_str());
  } else if (o.format == EFormat::kJson) {
    std::printf("{\"usda_foods\": [");
  }
  for (size_t n = 0; n < order.size(); ++n) {
    const SUsdaFood& f = table.Food(order[n]);
    const CNutrients a = UsdaAmounts(f, 100);
    std::string line;
    if (o.format == EFormat::kJson || o.format == EFormat::kJsonl) {
      std::string portions;
      for (const SFoodPortion& p : f.portions) {
        portions += (portions.empty() ? "" : ", ") + std::string("{\"text\": ") +
                    JsonEscape(p.text) + ", \"grams\": " + GramsText(p.grams) + "}";
      }
      line = "{\"code\": " + std::to_string(f.code) + ", \"name\": " + JsonEscape(f.name) +
             ", \"portions\": [" + portions + "], \"amounts\": " + AmountsJson(a) + "}";
      // The separator goes before a food, not after it, so the last one leaves no stray comma: two
      // foods A and B print as a line break, A, a comma, a line break, B.
      if (o.format == EFormat::kJsonl)
        std::printf("%s\n", line.c_str());
      else
        std::printf("%s\n%s", n == 0 ? "" : ",", line.c_str());
      continue;
    }
    // Text and CSV put the portions in one string: "1 cup" of 240 and "1 tbsp" of 15 become "1 cup
    // = 240" and "1 tbsp = 15", each followed by the unit and parted by a semicolon. In CSV the
    // whole list is a single field.
    std::string portions;
    for (const SFoodPortion& p : f.portions) {
      portions += (portions.empty() ? "" : "; ") + p.text + " = " + GramsText(p.grams) + " " +
                  StringOrEmpty(kNutrientShortUnitBase);
    }
    if (o.format == EFormat::kCsv) {
      line = std::to_string(f.code) + "," + CsvField(f.name) + "," + CsvField(portions);
      for (int i = 0; i < kNutrientCount; ++i) line += "," + std::to_string(a[i]);
    } else {
      line = std::to_string(f.code) + "  " + f.name + " [" + portions +
             "]: " + StringOrEmpty(IDS_CLI_USDA_PER_100G);
      for (int i = 1; i < kNutrientCount; ++i) {
        line += (i > 1 ? ", " : " ") + StringOrEmpty(kNutrientNameBase + i) + " " +
                WholeToText(a[i]) + " " + StringOrEmpty(kNutrientShortUnitBase + i);
      }
    }
    std::printf("%s\n", line.c_str());
  }
  if (o.format == EFormat::kJson) std::printf("%s]}\n", order.empty() ? "" : "\n");
  return o.search && order.empty() ? NothingFound(*o.search) : kExitOk;
}

// Lists foods with their serving and the amounts of 100 g: all built-in foods, one
// group, the personal foods, or what a search over the names finds.
int Foods(CPersonalFoods& db, const SFoodsOptions& o) {
  const bool personalOnly = o.personal;
  const std::optional<int> group = o.group;
  std::optional<CFoodQuery> search;
  // The query is checked before anything is printed, for the survey table too, so a refused search
  // leaves no half-written output.
  if (o.search) {
    search.emplace(*o.search);
    if (search->Empty()) return UsageError(StringOrEmpty(IDS_CLI_SEARCH_EMPTY));
  }
  // This has to come before the first use of db: with --usda the callback has not opened the
  // personal foods.
  if (o.usda) return UsdaFoods(o);

  if (personalOnly && !db.Present())
    return DataError(PersonalFileName(db), StringOrEmpty(IDS_NO_PERSONAL_FOODS));

  std::vector<SFoodRow> rows;
  // Holding the pointer keeps the table alive while personalRow reads names from it.
  const std::shared_ptr<const CPersonalTable> table = db.Table();
  const auto personalRow = [&](size_t k) {
    return PersonalRow(db, static_cast<uint16_t>(k), std::string(table->Name(k)));
  };
  if (search) {
    // Best first, as the day window's search lists them; a group keeps its own foods. A
    // search without a group looks at the personal foods too.
    std::vector<uint32_t> lines;
    // PersonalSearchTable fills lines, which leads from a position in the search table back to the
    // line in the personal table. With a group and no --personal the own table gets no entries, so
    // lines stays empty and is not looked into.
    const CSearchTable own = personalOnly || !group
                                 ? PersonalSearchTable(*table, *db.Recipes(), &lines)
                                 : CSearchTable(ESearchSource::kOwn);
    // Takes the place of the built-in foods under --personal, so that the personal table remains
    // number 1, which the test of hit.table relies on.
    const CSearchTable none(ESearchSource::kOwn);
    for (const SSearchHit& hit :
         SearchTables(*search, {personalOnly ? &none : &BuiltInFoodSearch(), &own})) {
      if (hit.table == 1) {
        rows.push_back(personalRow(lines[hit.position]));
        continue;
      }
      // In the built-in table the position is the food index itself. The group is applied after
      // the ranking, so the foods kept stay in the order of the whole search.
      const auto f = static_cast<uint16_t>(hit.position);
      if (!group || GroupOfFood(f) == *group) rows.push_back(BuiltInRow(db, f, FoodName(db, f)));
    }
  } else if (!personalOnly) {
    // The range is half open: a group with first 40 and count 12 lists 40 to 51. first + count
    // must not exceed 65535, since f has 16 bits and would wrap before reaching a larger end.
    uint16_t first = 0, count = kBuiltInFoodCount;
    if (group) {
      first = FoodGroup(*group).first;
      count = FoodGroup(*group).count;
    }
    for (uint16_t f = first; f < first + count; ++f)
      rows.push_back(BuiltInRow(db, f, FoodName(db, f)));
  } else {
    rows.reserve(table->Count());
    // Removed lines still name the food of a day but leave the listing.
    for (size_t k = 0; k < table->Count(); ++k)
      if (!table->Removed(k)) rows.push_back(personalRow(k));
  }

  if (o.format == EFormat::kJson) {
    // One food a line, so that scripts may also read it line by line.
    std::printf("{\"foods\": [");
    for (size_t i = 0; i < rows.size(); ++i) {
      std::printf("%s\n%s", i == 0 ? "" : ",", Json(rows[i]).c_str());
    }
    std::printf("%s]}\n", rows.empty() ? "" : "\n");
  } else if (o.format == EFormat::kJsonl) {
    for (const SFoodRow& r : rows) std::printf("%s\n", Json(r).c_str());
  } else if (o.format == EFormat::kCsv) {
    std::string header = "food,name,serving,serving_grams,group";
    for (const char* key : kAmountKeys) header += std::string(",") + key;
    std::printf("%s\n", header.c_str());
    for (const SFoodRow& r : rows) PrintCsv(r);
  } else {
    for (const SFoodRow& r : rows) PrintText(r);
  }
  return search && rows.empty() ? NothingFound(*o.search) : kExitOk;
}

}  // namespace

void RegisterFoods(CLI::App& app, CSession& session) {
  // The parser writes into these fields after this function has returned; the callback's copy of
  // the pointer keeps them alive and in place.
  auto o = std::make_shared<SFoodsOptions>();
  CLI::App* sub = app.add_subcommand("foods", StringOrEmpty(IDS_CLI_FOODS_HELP));
  // Foods passes the number to FoodGroup without a check of its own and relies on the bounds given
  // here.
  AddWholeOption(sub, "--group", &o->group, 0, kFoodGroupCount - 1, "GROUP", IDS_CLI_GROUP_HELP);
  CLI::Option* group = sub->get_option("--group");
  sub->add_option("--search", o->search, StringOrEmpty(IDS_CLI_SEARCH_HELP))->option_text("TEXT");
  // Together with the exclusions of --usda below, at most one of --group, --personal and --usda
  // can be given. --search combines with each of them.
  CLI::Option* personal =
      sub->add_flag("--personal", o->personal, StringOrEmpty(IDS_CLI_PERSONAL_HELP))
          ->excludes(group);
  sub->add_flag("--usda", o->usda, StringOrEmpty(IDS_CLI_USDA_HELP))
      ->excludes(group)
      ->excludes(personal);
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_FOODS_EXAMPLES);
  OnRun(sub, [o, &session] {
    // The survey listing does not depend on the personal foods, so failing to open them does not
    // stop it.
    if (!o->usda && !OpenPersonalFoods(session, o->userFood)) return kExitData;
    return Foods(session.PersonalFoods(), *o);
  });
}
