/*
 * Adds the recipe command, whose subcommands build, list and show recipes. Each run starts in
 * LoadRecipeFiles, which fills one SRecipeFiles with the personal food file, the recipe book
 * beside it and a table made from the file's bytes; the later steps read through that struct. The
 * two building commands check the name, turn their input into ingredients with grams and hand the
 * recipe to SaveRecipe, which changes book and food file in memory, saves them and prints the
 * result. List and show print from the same state without saving. A recipe's food number is
 * kFirstPersonalFood plus its line in the personal food file.
 */
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/food_choice.h"
#include "day/day.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_portions.h"
#include "food/food_search_tables.h"
#include "food/food_table.h"
#include "food/personal_food_file.h"
#include "food/personal_foods.h"
#include "food/portion_amount.h"
#include "food/ranked_search.h"
#include "food/recipe_file.h"
#include "food/recipe_ingredients.h"
#include "food/search_fold.h"
#include "food/usda_table.h"
#include "planner/amount_text.h"
#include "res/string_ids.h"

// Recipes from scripts: made of foods of any table ("FOOD=AMOUNT"), or of a meal of a day,
// listed and shown as the recipe editor shows them. Each recipe is kept in the recipe file
// beside the personal food file and is a personal food of one serving there.

namespace {

constexpr size_t kCandidatesShown = 10;

// The state of one run. TablesOf hands out pointers to table and book, so the struct must stay
// alive and in place while they are used. Saving a recipe changes file and book, while bytes and
// table go on showing the food file as it was loaded. Since bytes is declared before table, it is
// destroyed after it.
struct SRecipeFiles {
  std::filesystem::path foods;  // the personal food file
  CPersonalFoodFile file;
  CRecipeBook book;
  std::string bytes;  // the personal food file as read, for the tables of the ingredients
  std::unique_ptr<CPersonalTable> table;
};

// The personal food file the session opened and the recipes beside it, read anew; the exit
// status of the message when they cannot be.
int LoadRecipeFiles(CSession& session, const std::string& userFood, SRecipeFiles* f) {
  // The recipe file's path is derived from the food file's path, and saving writes back to both,
  // so standard input cannot stand in for the food file here.
  if (userFood == "-") return UsageError("--userfood", StringOrEmpty(IDS_CLI_RECIPE_NO_STDIN));
  // A first recipe may make the personal food file it names.
  std::error_code ec;
  // True only for a path that was given, is not there and could be checked without an error. A
  // failed check counts as not missing, so that OpenPersonalFoods gets to try the path and its
  // failure ends the run.
  const bool missing = !userFood.empty() && !std::filesystem::exists(userFood, ec) && !ec;
  if (!missing && !OpenPersonalFoods(session, userFood)) return kExitData;
  f->foods = missing ? std::filesystem::path(userFood) : session.PersonalFoods().Path();
  // With neither an option nor a path known to the session, the default file name is used,
  // relative to the current folder.
  if (f->foods.empty()) f->foods = CPersonalFoods::kFileName;
  if (!f->file.Load(f->foods))
    return DataError(f->foods.string(), DayFileReason(EDayFileError::kIo, false, ""));
  const std::filesystem::path recipes = CRecipeBook::PathBeside(f->foods);
  size_t bad = 0;
  if (!f->book.Load(recipes, &bad)) {
    return DataError(bad == 0 ? recipes.string() : recipes.string() + ":" + std::to_string(bad),
                     StringOrEmpty(bad == 0 ? IDS_CLI_RECIPE_UNREADABLE
                                            : IDS_CLI_RECIPE_BAD_LINE)) == kExitOk;
  }
  // The table is built from the bytes and line count of the file just loaded, so its indexes are
  // the same line numbers that recipes keep in their line field.
  f->bytes = f->file.Bytes();
  f->table = std::make_unique<CPersonalTable>(f->bytes, f->file.LineCount());
  return kExitOk;
}

// Bundles the three places an ingredient can come from. The result points into f, so f.table must
// already be made and f must outlive the use.
SIngredientTables TablesOf(const SRecipeFiles& f) {
  return {&CUsdaTable::Instance(), f.table.get(), &f.book};
}

// A food of any table as a script names it: "usda:CODE", a food index, or a name (the one
// whose name it is, case and accents aside, the user's own foods first; else the food the
// search ranks first, when no other ranks as well). Nothing after the message.
std::optional<SIngredient> ChooseIngredient(CSession& session, const SRecipeFiles& f,
                                            const std::string& text, int* status) {
  SIngredient item;
  const std::string wanted = FoldForSearch(text);
  // The prefix decides at once: a text starting with "usda:" is never tried as a name. The whole
  // rest must be a number that fits 32 bits, so "usda:12x" stops at the x, leaves food null and
  // gets the same message as an unknown code.
  if (text.rfind("usda:", 0) == 0) {
    uint32_t code = 0;
    const SUsdaFood* food = nullptr;
    const std::string digits = text.substr(5);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && !digits.empty())
      food = CUsdaTable::Instance().FindCode(code);
    if (food == nullptr) {
      *status = DataError(text, StringOrEmpty(IDS_CLI_RECIPE_NO_SURVEY_CODE));
      return std::nullopt;
    }
    item.table = EIngredientTable::kSurvey;
    item.id = food->code;
    item.name = food->name;
    return item;
  }
  // Text of digits alone is taken as a food index, so a food whose name is just a number cannot be
  // reached by that name here.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
    const auto food = ChooseFood(session.PersonalFoods(), text, status);
    if (!food) return std::nullopt;
    // The ingredient is made for 1 gram as a placeholder, here and in the returns below. NewRecipe
    // sets the real grams once the amount has been read and then resolves the values again.
    auto found = IngredientOfFood(*food, 1, TablesOf(f));
    if (!found) *status = DataError(text, StringOrEmpty(IDS_CLI_RECIPE_NO_SUCH_FOOD));
    return found;
  }
  // The name itself.
  if (const SRecipe* r = f.book.Find(text); r != nullptr && r->line) {
    if (auto found =
            IngredientOfFood(static_cast<uint16_t>(kFirstPersonalFood + *r->line), 1, TablesOf(f)))
      return found;
  }
  for (uint16_t b = 0; b < kBuiltInFoodCount; ++b) {
    if (FoldForSearch(BuiltInFoodListName(b)) == wanted) return IngredientOfFood(b, 1, TablesOf(f));
  }
  for (size_t k = 0; k < f.table->Count(); ++k) {
    // Removed lines still take up an index, so they are skipped by this test rather than left out
    // of the count; k therefore stays the line number that is added to kFirstPersonalFood.
    if (!f.table->Removed(k) && FoldForSearch(f.table->Name(k)) == wanted)
      return IngredientOfFood(static_cast<uint16_t>(kFirstPersonalFood + k), 1, TablesOf(f));
  }
  const CUsdaTable& survey = CUsdaTable::Instance();
  // A survey food is identified by its code and not by its place i in the table, which is why the
  // code goes into id. IngredientGrams looks it up by that code again.
  for (size_t i = 0; i < survey.Count(); ++i) {
    if (FoldForSearch(survey.Food(i).name) == wanted) {
      item.table = EIngredientTable::kSurvey;
      item.id = survey.Food(i).code;
      item.name = survey.Food(i).name;
      return item;
    }
  }
  // Else what the one search finds, when it finds one food.
  std::vector<uint32_t> lines;
  // The personal search table has positions of its own. The vector lines maps such a position to a
  // line of the food file, so a hit in table 1 must go through lines before it is used as a food
  // number.
  const CSearchTable own = PersonalSearchTable(*f.table, f.book, &lines);
  // The order of this list gives the table numbers in the hits: 0 built-in, 1 personal, 2 survey.
  // The array in rankOf and the tests on h.table rely on the same order, so all of them must
  // change together.
  const std::vector<SSearchHit> hits =
      SearchTables(CFoodQuery(text), {&BuiltInFoodSearch(), &own, &SurveyFoodSearch()});
  // Each candidate starts with a form this function accepts as input, a food index or "usda:" with
  // a code, so a script can copy it from the message to settle the choice.
  const auto nameOf = [&](const SSearchHit& h) {
    if (h.table == 0) return std::to_string(h.position) + "  " + BuiltInFoodListName(h.position);
    if (h.table == 1)
      return std::to_string(kFirstPersonalFood + lines[h.position]) + "  " +
             std::string(f.table->Name(lines[h.position]));
    return "usda:" + std::to_string(survey.Food(h.position).code) + "  " +
           survey.Food(h.position).name;
  };
  // The one food that ranks first, when no other ranks as well.
  const auto rankOf = [&](const SSearchHit& h) {
    const CSearchTable* tables[] = {&BuiltInFoodSearch(), &own, &SurveyFoodSearch()};
    SSearchRank r;
    RankName(CFoodQuery(text), *tables[h.table], h.position, &r);
    return r;
  };
  // A lower rank is the better one. Since the hits are taken as sorted best first, comparing the
  // first two is enough: if the first is strictly lower it wins alone, and if both rank equally
  // the text is ambiguous and the candidates are listed.
  if (hits.size() == 1 || (hits.size() > 1 && rankOf(hits[0]) < rankOf(hits[1]))) {
    const SSearchHit& h = hits[0];
    if (h.table == 2) {
      item.table = EIngredientTable::kSurvey;
      item.id = survey.Food(h.position).code;
      item.name = survey.Food(h.position).name;
      return item;
    }
    const auto food =
        static_cast<uint16_t>(h.table == 0 ? h.position : kFirstPersonalFood + lines[h.position]);
    return IngredientOfFood(food, 1, TablesOf(f));
  }
  std::string reason = hits.empty()
                           ? StringOrEmpty(IDS_CLI_RECIPE_NO_SUCH_FOOD)
                           : FormatString(IDS_CLI_RECIPE_WHICH_FOOD, {std::to_string(hits.size())});
  // The message gives the full number of hits but names no more than kCandidatesShown of them:
  // with 25 hits it says 25 and lists the first 10.
  for (size_t i = 0; i < hits.size() && i < kCandidatesShown; ++i) reason += "; " + nameOf(hits[i]);
  *status = DataError(text, reason);
  return std::nullopt;
}

// The grams of an amount of an ingredient, in the units its food has ("2 cups", "150 g",
// "1.5"); nothing after the message.
std::optional<uint16_t> IngredientGrams(const SRecipeFiles& f, const SIngredient& item,
                                        const std::string& amount, int* status) {
  // This default stays in force only for a survey food without portions; the other cases set their
  // own serving weight.
  uint16_t serving = 100;
  std::vector<SFoodPortion> portions;
  switch (item.table) {
    case EIngredientTable::kBuiltIn:
      serving = ServingWeight(static_cast<uint16_t>(item.id));
      portions = FoodPortions(static_cast<uint16_t>(item.id));
      break;
    case EIngredientTable::kSurvey:
      portions = CUsdaTable::Instance().FindCode(item.id)->portions;
      // The first portion serves as the serving weight, cut to whole grams and never below 1:
      // 28.35 becomes 28 and 0.4 becomes 1.
      if (!portions.empty()) serving = static_cast<uint16_t>(std::max(1.0, portions[0].grams));
      break;
    case EIngredientTable::kPersonal:
    case EIngredientTable::kRecipe: {
      serving = static_cast<uint16_t>(f.table->Values(item.id)[0]);
      const std::string_view text = f.table->Serving(item.id);
      // A personal food or recipe has one portion, its serving. It is labelled with the food's own
      // serving text, or with the general wording when that is empty.
      portions = {{text.empty() ? StringOrEmpty(IDS_PERSONAL_ONE_SERVING) : std::string(text),
                   static_cast<double>(serving)}};
      break;
    }
  }
  const CAmountText units(serving, portions);
  const std::optional<uint32_t> grams = units.Grams(amount);
  // An amount that cannot be read and one above 65535 grams get the same message, which lists the
  // units this food takes. The upper limit keeps the cast to 16 bits below from wrapping.
  if (!grams || *grams > 0xFFFF) {
    *status = DataError(item.name + "=" + amount,
                        FormatString(IDS_CLI_RECIPE_AMOUNT, {units.UnitNames()}));
    return std::nullopt;
  }
  return static_cast<uint16_t>(*grams);
}

std::string ItemJson(const SIngredient& item) {
  // Indexed by the numeric value of EIngredientTable, so the order of these names must follow the
  // enum.
  static const char* const kTables[] = {"built-in", "survey", "personal", "recipe"};
  return "{\"table\": \"" + std::string(kTables[static_cast<size_t>(item.table)]) +
         "\", \"id\": " + std::to_string(item.id) +
         ", \"name\": " + JsonEscape(Utf8Text(item.name)) +
         ", \"amount\": " + JsonEscape(Utf8Text(item.amount)) +
         ", \"grams\": " + std::to_string(item.grams) +
         ", \"found\": " + (item.found ? "true" : "false") +
         ", \"amounts\": " + AmountsJson(item.values) + "}";
}

// The recipe as saved (its line holds that serving; a day never changes by itself), each
// ingredient marked that its table no longer has.
SRecipe Marked(const SRecipe& saved, const SRecipeFiles& f) {
  // Resolving works on a copy, and only its found flags are carried over by index, so any other
  // change it makes does not reach the output.
  SRecipe now = saved;
  ResolveIngredients(&now, TablesOf(f));
  SRecipe out = saved;
  for (size_t i = 0; i < out.items.size(); ++i) out.items[i].found = now.items[i].found;
  return out;
}

// Copies the values of one serving, as the recipe has them as a personal food, into the type that
// the printing functions take.
CNutrients ServingAmounts(const SRecipe& r) {
  const SPersonalFood one = RecipeServing(r);
  CNutrients n;
  for (int i = 0; i < kNutrientCount; ++i) n[i] = one.values[static_cast<size_t>(i)];
  return n;
}

void PrintRecipe(const SRecipe& r, EFormat format) {
  const CNutrients total = RecipeTotal(r);
  const CNutrients serving = ServingAmounts(r);
  // A recipe without a line has no food number; the word null then stands in its place, in the
  // text output as well as in the JSON.
  const std::string food =
      r.line ? std::to_string(kFirstPersonalFood + *r.line) : std::string("null");
  if (format == EFormat::kJson) {
    std::string items;
    for (const SIngredient& item : r.items) items += (items.empty() ? "" : ", ") + ItemJson(item);
    std::printf(
        "{\"name\": %s, \"food\": %s, \"servings\": %u, \"cooked_grams\": %s, "
        "\"items\": [%s], \"total\": %s, \"serving\": %s}\n",
        JsonEscape(Utf8Text(r.name)).c_str(), food.c_str(), r.servings,
        r.cookedGrams == 0 ? "null" : std::to_string(r.cookedGrams).c_str(), items.c_str(),
        AmountsJson(total).c_str(), AmountsJson(serving).c_str());
    return;
  }
  std::string text =
      FormatString(IDS_CLI_RECIPE_HEAD, {Utf8Text(r.name), food, std::to_string(r.servings),
                                         std::to_string(RecipeWeight(r))}) +
      "\n";
  for (const SIngredient& item : r.items) {
    const std::string name = item.found ? Utf8Text(item.name)
                                        : FormatString(IDS_RECIPE_NOT_FOUND, {Utf8Text(item.name)});
    text += "  " + name + ", " + (item.amount.empty() ? "" : Utf8Text(item.amount) + ", ") +
            std::to_string(item.grams) + " " + StringOrEmpty(kNutrientShortUnitBase) + ": " +
            AmountsText(item.values) + "\n";
  }
  text += FormatString(IDS_CLI_RECIPE_TOTAL, {std::to_string(total[kWeight])}) + " " +
          AmountsText(total) + "\n";
  text += FormatString(IDS_CLI_RECIPE_SERVING, {std::to_string(serving[kWeight])}) + " " +
          AmountsText(serving) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Puts the recipe into both files and shows it; the exit status.
int SaveRecipe(SRecipeFiles& f, SRecipe recipe, bool replace) {
  // Put changes f.file, so a copy is taken first: SaveRecipeFiles needs both the old and the new
  // state. The name is copied as well, because the recipe is moved away before the messages and
  // the final lookup use it.
  const CPersonalFoodFile before = f.file;
  const std::string name = recipe.name;
  // Non-null only when replacing was asked for and the name exists. With --replace and a new name
  // the recipe is simply added.
  const std::string* replacing = replace && f.book.Find(name) != nullptr ? &name : nullptr;
  if (const auto problem = f.book.Put(std::move(recipe), replacing, &f.file))
    return DataError(name, *problem);
  bool recipeFileFailed = false;
  if (const int err = SaveRecipeFiles(f.book, f.file, before, &recipeFileFailed); err != 0) {
    // Two files are written, so the flag picks which path the message names.
    const std::filesystem::path failed =
        recipeFileFailed ? CRecipeBook::PathBeside(f.foods) : f.foods;
    return DataError(failed.string(), DayFileReason(DayFileErrorFromErrno(err), true, ""));
  }
  // Prints what the book now holds, not the recipe passed in. The lookup counts on Put having
  // stored it under the name it came with.
  PrintRecipe(*f.book.Find(name), EFormat::kText);
  return kExitOk;
}

// Filled by both building commands: items is set by "new" alone, day and meal by "from-meal"
// alone, and the rest by both.
struct SNewOptions {
  std::string name;
  std::optional<int> servings;
  std::optional<int> cooked;
  std::vector<std::string> items;
  std::string day;
  int meal = 0;
  bool replace = false;
  std::string userFood;
};

void AddRecipeShape(CLI::App* sub, SNewOptions* o) {
  sub->add_option("NAME", o->name, StringOrEmpty(IDS_CLI_RECIPE_NAME_HELP))->required();
  AddWholeOption(sub, "--servings", &o->servings, 1, SRecipe::kMaxServings, "N",
                 IDS_CLI_RECIPE_SERVINGS_HELP);
  // The option has to be added before it can be looked up and made required.
  sub->get_option("--servings")->required();
  AddWholeOption(sub, "--cooked-weight", &o->cooked, 1, 1000000, "GRAMS",
                 IDS_CLI_RECIPE_COOKED_HELP);
  sub->add_flag("--replace", o->replace, StringOrEmpty(IDS_CLI_RECIPE_REPLACE_HELP));
}

// Turns the options into a recipe that has no ingredients yet. Four servings without a cooked
// weight give servings 4 and cookedGrams 0, the mark for no weight.
SRecipe Shape(const SNewOptions& o) {
  SRecipe r;
  r.name = o.name;
  r.servings = static_cast<uint16_t>(o.servings.value_or(1));
  r.cookedGrams = static_cast<uint32_t>(o.cooked.value_or(0));
  return r;
}

// A name for an existing recipe only with --replace: scripts do not overwrite by accident.
bool NameFree(const SRecipeFiles& f, const SNewOptions& o, int* status) {
  if (o.replace || f.book.Find(o.name) == nullptr) return true;
  *status = DataError(o.name, FormatString(IDS_RECIPE_NAME_TAKEN, {o.name}) + " " +
                                  StringOrEmpty(IDS_CLI_RECIPE_USE_REPLACE));
  return false;
}

int NewRecipe(CSession& session, const SNewOptions& o) {
  SRecipeFiles f;
  if (const int status = LoadRecipeFiles(session, o.userFood, &f); status != kExitOk) return status;
  int status = kExitOk;
  // Checked before any ingredient is looked up, so a taken name ends the run early.
  if (!NameFree(f, o, &status)) return status;
  SRecipe recipe = Shape(o);
  for (const std::string& spec : o.items) {
    // The last equals sign splits the text, so a food name may contain one: "a=b=2 cups" is the
    // food "a=b" and the amount "2 cups". An empty food or an empty amount is a usage error.
    const size_t eq = spec.rfind('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == spec.size())
      return UsageError("--item", FormatString(IDS_CLI_RECIPE_ITEM_FORM, {spec}));
    std::optional<SIngredient> item = ChooseIngredient(session, f, spec.substr(0, eq), &status);
    if (!item) return status;
    const std::string amount = spec.substr(eq + 1);
    const std::optional<uint16_t> grams = IngredientGrams(f, *item, amount, &status);
    if (!grams) return status;
    item->grams = *grams;
    item->amount = amount;
    recipe.items.push_back(std::move(*item));
  }
  // Up to here the items were made for 1 gram or, for some survey foods, with no values at all.
  // This must run after the grams are set and before saving, so that the values belong to the real
  // amounts.
  ResolveIngredients(&recipe, TablesOf(f));
  return SaveRecipe(f, std::move(recipe), o.replace);
}

int RecipeFromMeal(CSession& session, const SNewOptions& o) {
  SRecipeFiles f;
  if (const int status = LoadRecipeFiles(session, o.userFood, &f); status != kExitOk) return status;
  int status = kExitOk;
  if (!NameFree(f, o, &status)) return status;
  CDay day;
  if (!LoadDayOrReport(o.day, &day)) return kExitData;
  SRecipe recipe = Shape(o);
  const CMeal& meal = day.Meal(o.meal);
  for (size_t e = 0; e < meal.Count(); ++e) {
    const CFood& entry = meal.At(e);
    // The weight comes from the computed nutrients of the entry and not straight from
    // entry.Grams(), so the ingredient weighs what the entry counts for in its day.
    const uint16_t grams = static_cast<uint16_t>(
        ComputeFoodNutrients(session.PersonalFoods(), entry.Food(), entry.Grams())[kWeight]);
    std::optional<SIngredient> item = IngredientOfFood(entry.Food(), grams, TablesOf(f));
    if (!item) {
      // One entry that yields no ingredient ends the command before anything is saved. Entries are
      // numbered from 1 in the message, so e = 0 is reported as 1.
      return DataError(o.day, FormatString(IDS_CLI_RECIPE_ENTRY_GONE,
                                           {std::to_string(e + 1), std::to_string(entry.Food())}));
    }
    recipe.items.push_back(std::move(*item));
  }
  return SaveRecipe(f, std::move(recipe), o.replace);
}

}  // namespace

void RegisterRecipe(CLI::App& app, CSession& session) {
  CLI::App* recipe = app.add_subcommand("recipe", StringOrEmpty(IDS_CLI_RECIPE_HELP));
  recipe->require_subcommand(1);
  SetExamples(recipe, IDS_CLI_RECIPE_EXAMPLES);

  // The parser writes through raw pointers into this object after the function has returned. The
  // callback's copy of the shared pointer keeps it alive until then; session is held by reference
  // and must outlive the app. The other subcommands work the same way.
  auto made = std::make_shared<SNewOptions>();
  CLI::App* add = recipe->add_subcommand("new", StringOrEmpty(IDS_CLI_RECIPE_NEW_HELP));
  AddRecipeShape(add, made.get());
  add->add_option("--item", made->items, StringOrEmpty(IDS_CLI_RECIPE_ITEM_HELP))
      ->required()
      ->option_text("FOOD=AMOUNT");
  AddUserFoodOption(add, &made->userFood);
  SetExamples(add, IDS_CLI_RECIPE_EXAMPLES);
  OnRun(add, [made, &session] { return NewRecipe(session, *made); });

  auto meal = std::make_shared<SNewOptions>();
  CLI::App* from = recipe->add_subcommand("from-meal", StringOrEmpty(IDS_CLI_RECIPE_FROM_HELP));
  from->add_option("DAY", meal->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  AddMealOption(from, &meal->meal);
  AddRecipeShape(from, meal.get());
  AddUserFoodOption(from, &meal->userFood);
  SetExamples(from, IDS_CLI_RECIPE_EXAMPLES);
  OnRun(from, [meal, &session] { return RecipeFromMeal(session, *meal); });

  // Used by both list and show; list leaves name empty.
  struct SListOptions {
    std::string name;
    std::string userFood;
    EFormat format = EFormat::kText;
  };
  auto list = std::make_shared<SListOptions>();
  CLI::App* ls = recipe->add_subcommand("list", StringOrEmpty(IDS_CLI_RECIPE_LIST_HELP));
  AddFormatOption(ls, &list->format, {EFormat::kText, EFormat::kJson});
  AddUserFoodOption(ls, &list->userFood);
  OnRun(ls, [list, &session] {
    SRecipeFiles f;
    if (const int status = LoadRecipeFiles(session, list->userFood, &f); status != kExitOk)
      return status;
    std::string out = list->format == EFormat::kJson ? "{\"recipes\": [" : "";
    bool first = true;
    for (const SRecipe& r : f.book.Recipes()) {
      const CNutrients one = ServingAmounts(r);
      const std::string food = r.line ? std::to_string(kFirstPersonalFood + *r.line) : "null";
      if (list->format == EFormat::kJson) {
        // The separator goes before each recipe, and the closing line break is added only after at
        // least one. An empty book therefore gives {"recipes": []} on one line, while text output
        // prints nothing.
        out += std::string(first ? "\n" : ",\n") + "{\"name\": " + JsonEscape(Utf8Text(r.name)) +
               ", \"food\": " + food + ", \"servings\": " + std::to_string(r.servings) +
               ", \"serving\": " + AmountsJson(one) + "}";
      } else {
        out += food + "  " + Utf8Text(r.name) + ": " +
               FormatString(IDS_CLI_RECIPE_LIST_LINE,
                            {std::to_string(r.servings), std::to_string(one[kWeight]),
                             std::to_string(one[kEnergy])}) +
               "\n";
      }
      first = false;
    }
    if (list->format == EFormat::kJson) out += std::string(first ? "" : "\n") + "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
  });

  auto show = std::make_shared<SListOptions>();
  CLI::App* sh = recipe->add_subcommand("show", StringOrEmpty(IDS_CLI_RECIPE_SHOW_HELP));
  sh->add_option("NAME", show->name, StringOrEmpty(IDS_CLI_RECIPE_NAME_HELP))->required();
  AddFormatOption(sh, &show->format, {EFormat::kText, EFormat::kJson});
  AddUserFoodOption(sh, &show->userFood);
  OnRun(sh, [show, &session] {
    SRecipeFiles f;
    if (const int status = LoadRecipeFiles(session, show->userFood, &f); status != kExitOk)
      return status;
    const SRecipe* found = f.book.Find(show->name);
    if (found == nullptr) return DataError(show->name, StringOrEmpty(IDS_CLI_RECIPE_NONE_SO_NAMED));
    // Marked looks each ingredient up in the loaded tables, so show can point out those that are
    // gone while the amounts stay as saved.
    PrintRecipe(Marked(*found, f), show->format);
    return kExitOk;
  });
}
