/*
 * Implements the "entries" subcommand, which lists the food entries of one or more diary days as
 * text, CSV, JSON or JSON lines. RegisterEntries binds the command-line options to a shared
 * SOptions, and running the subcommand hands that to Entries. Entries checks the dates and
 * nutrient keys first, then opens the personal foods, lists the days and reads them one by one
 * into SEntry rows. Print writes the rows only after the last day has been read. The chosen
 * nutrients travel as a vector of indices, which fixes the order of the amounts in every format.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/personal_entries.h"
#include "diary/day_date.h"
#include "diary/diary.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {

// The initial values apply when an option is not given. An empty from or to leaves that end of the
// range open.
struct SOptions {
  std::vector<std::string> days;
  std::string from, to;
  std::string nutrients = "all";
  std::string userFood;
  bool strict = false;
  EFormat format = EFormat::kText;
};

// A day of the listing: the date its name (or, in a folder, its time) gives, and the file as
// the command line or the folder names it.
struct SListedDay {
  // Empty when no date could be derived; such a day is listed only if neither --from nor --to is
  // given.
  std::optional<SDayDate> date;
  std::string path;
  std::string file;
};

// One output row with its food name, amount text and nutrients already worked out, so that
// printing needs neither the diary nor the personal foods. The meal and entry numbers count from
// 0.
struct SEntry {
  std::string date;  // YYYY-MM-DD, or empty
  std::string file;
  int meal;
  size_t entry;
  uint16_t food;
  SFoodLabel label;
  std::string amount;
  uint16_t grams;
  CNutrients amounts;
};

// The nutrients of --nutrients: "all", or keys of the ten joined by commas.
std::optional<std::vector<int>> NutrientsOf(const std::string& text) {
  std::vector<int> picked;
  // Only the whole text "all" selects everything; inside a list it is looked up like any other
  // key.
  if (text == "all") {
    for (int i = 0; i < kNutrientCount; ++i) picked.push_back(i);
    return picked;
  }
  // The <= makes an empty text or a trailing comma yield one last empty key, which is looked up
  // too. For "a,b" the keys start at 0 and 2; then at becomes 4, past the size of 3, and the loop
  // ends.
  for (size_t at = 0; at <= text.size();) {
    // Without a further comma find gives npos, which min cuts down to the end of the text.
    const size_t end = std::min(text.find(',', at), text.size());
    const std::string key = text.substr(at, end - at);
    int found = -1;
    for (int i = 0; i < kNutrientCount; ++i) {
      if (key == kAmountKeys[i]) found = i;
    }
    // One unknown key rejects the whole list. A repeated key is kept, and so gives a repeated
    // column.
    if (found < 0) return std::nullopt;
    picked.push_back(found);
    at = end + 1;
  }
  return picked;
}

// "1.5 x 1 cup", or "2.0 servings" for a food without a serving's name.
std::string AmountText(double servings, const std::string& serving) {
  const std::string n = OneDecimalToText(servings);
  return serving.empty() ? FormatString(IDS_CLI_ENTRY_SERVINGS, {n})
                         : FormatString(IDS_CLI_ENTRY_AMOUNT, {n, serving});
}

// The days named: one folder (its dated days), or day files.
bool ListDays(const SOptions& o, std::optional<SDayDate> from, std::optional<SDayDate> to,
              std::vector<SListedDay>* days) {
  // Both bounds are inclusive. Without bounds an undated day passes; with either bound it is
  // dropped, as it cannot be compared.
  auto within = [&](const std::optional<SDayDate>& d) {
    if (!from && !to) return true;
    return d && (!from || *d >= *from) && (!to || *d <= *to);
  };
  std::error_code ec;
  // A folder counts only as the sole argument; among several arguments each is taken as a day
  // file. With the error code is_directory does not throw, and a path that cannot be examined
  // falls through to be treated as a file.
  if (o.days.size() == 1 && o.days[0] != "-" && fs::is_directory(o.days[0], ec)) {
    std::vector<SDiaryFile> files;
    std::string error;
    if (!ScanDiary(o.days[0], &files, &error)) {
      DataError(o.days[0], error);
      return false;
    }
    for (const SDiaryFile& f : files) {
      if (within(f.date)) days->push_back({f.date, f.path.string(), f.path.filename().string()});
    }
    return true;
  }
  for (const std::string& path : o.days) {
    const auto date = DateInFileName(fs::path(path).filename().string());
    // The path is kept as typed for display too, whereas a folder's days show just their file
    // name.
    if (within(date)) days->push_back({date, path, path});
  }
  return true;
}

// The nine fixed columns and the nutrient order must match the rows that Print writes for CSV. The
// index n serves both the key table and the string ids, so the unit ids must run consecutively in
// the order of kAmountKeys.
std::string CsvHeader(const std::vector<int>& nutrients) {
  std::string h = "date,file,meal,title,entry,food,name,amount,grams";
  for (int n : nutrients)
    h += std::string(",") + kAmountKeys[n] + "_" + StringOrEmpty(kNutrientShortUnitBase + n);
  return h;
}

std::string JsonObject(const SEntry& e, const std::vector<int>& nutrients) {
  std::string amounts;
  for (int n : nutrients) {
    amounts += (amounts.empty() ? "" : ", ") + std::string("\"") + kAmountKeys[n] +
               "\": " + std::to_string(e.amounts[n]);
  }
  // A missing date becomes null here, an empty field in CSV and "-" in text. The date gets its
  // quotes here, while the JsonEscape results are inserted without added ones.
  return "{\"date\": " + (e.date.empty() ? std::string("null") : "\"" + e.date + "\"") +
         ", \"file\": " + JsonEscape(e.file) + ", \"meal\": " + std::to_string(e.meal) +
         ", \"title\": " + JsonEscape(MealTitle(e.meal)) +
         ", \"entry\": " + std::to_string(e.entry) + ", \"food\": " + std::to_string(e.food) +
         ", \"name\": " + JsonEscape(e.label.name) + ", \"amount\": " + JsonEscape(e.amount) +
         ", \"grams\": " + std::to_string(e.grams) + ", \"amounts\": {" + amounts + "}}";
}

void Print(const std::vector<SEntry>& entries, const std::vector<int>& nutrients, EFormat format) {
  switch (format) {
    case EFormat::kText:
      for (const SEntry& e : entries) {
        std::string amounts;
        for (int n : nutrients) {
          amounts += (amounts.empty() ? "" : ", ") + StringOrEmpty(kNutrientNameBase + n) + " " +
                     WholeToText(e.amounts[n]) + " " + StringOrEmpty(kNutrientShortUnitBase + n);
        }
        std::printf("%s %s %s: %u  %s, %s, %u g: %s\n", e.date.empty() ? "-" : e.date.c_str(),
                    e.file.c_str(), MealTitle(e.meal).c_str(), static_cast<unsigned>(e.food),
                    e.label.name.c_str(), e.amount.c_str(), static_cast<unsigned>(e.grams),
                    amounts.c_str());
      }
      break;
    case EFormat::kCsv:
      // The header is printed even when there are no entries.
      std::printf("%s\n", CsvHeader(nutrients).c_str());
      for (const SEntry& e : entries) {
        std::string line = e.date + "," + CsvField(e.file) + "," + std::to_string(e.meal) + "," +
                           CsvField(MealTitle(e.meal)) + "," + std::to_string(e.entry) + "," +
                           std::to_string(e.food) + "," + CsvField(e.label.name) + "," +
                           CsvField(e.amount) + "," + std::to_string(e.grams);
        for (int n : nutrients) line += "," + std::to_string(e.amounts[n]);
        std::printf("%s\n", line.c_str());
      }
      break;
    case EFormat::kJson: {
      // JSON is a single document, so no entries still gives {"entries": []}; JSON lines then
      // prints nothing.
      std::string out = "{\"entries\": [";
      for (size_t i = 0; i < entries.size(); ++i)
        out += (i > 0 ? ", " : "") + JsonObject(entries[i], nutrients);
      std::printf("%s]}\n", out.c_str());
      break;
    }
    case EFormat::kJsonl:
      for (const SEntry& e : entries) std::printf("%s\n", JsonObject(e, nutrients).c_str());
      break;
  }
}

// One row per entry of every day named, in date order for a folder and command-line order
// for files. A day that cannot be read is reported and left out; it makes the exit status 1.
int Entries(CSession& session, const SOptions& o) {
  std::optional<SDayDate> from, to;
  // Pairs each option's name with its text and the date to fill, so both ends share one check. The
  // pointers let the loop write to from and to above.
  for (auto [name, text, date] :
       {std::tuple{"from", &o.from, &from}, std::tuple{"to", &o.to, &to}}) {
    if (text->empty()) continue;
    *date = ParseIsoDate(*text);
    if (!*date) return UsageError(FormatString(IDS_CLI_BAD_DATE, {name, *text}));
  }
  const auto nutrients = NutrientsOf(o.nutrients);
  if (!nutrients) {
    std::vector<std::string> keys = {"all"};
    for (const char* k : kAmountKeys) keys.push_back(k);
    return UsageError("--nutrients", FormatString(IDS_CLI_TAKES_NUTRIENTS, {ListText(keys)}));
  }
  CPersonalFoods& personal = session.PersonalFoods();
  if (!OpenPersonalFoods(session, o.userFood)) return kExitData;
  std::vector<SListedDay> days;
  if (!ListDays(o, from, to, &days)) return kExitData;

  int status = kExitOk;
  std::vector<SEntry> entries;
  for (const SListedDay& d : days) {
    // A fresh day for each file, so nothing carries over from the one before.
    CDay day;
    const EDayFileError e = ReadDay(d.path, &day);
    if (e != EDayFileError::kNone) {
      // The status is never set back to success, so one unreadable day marks the whole run while
      // the others are still listed.
      status = DataError(d.path, DayFileReason(e, false, d.path));
      continue;
    }
    // The call stands before the strict test so that the warning is given in either mode. Strict
    // changes only the exit status; the day's entries are still listed.
    if (WarnMissingPersonalFoods(personal, day, d.path) > 0 && o.strict) status = kExitData;
    const std::string date = d.date ? IsoDateText(*d.date) : std::string();
    for (int m = 0; m < kMealCount; ++m) {
      const CMeal& meal = day.Meal(m);
      for (size_t k = 0; k < meal.Count(); ++k) {
        const CFood& f = meal.At(k);
        // The values follow the member order of SEntry. The amount starts empty because its text
        // needs the serving name from the label, and is filled in once the row exists.
        SEntry row{date,
                   Utf8Text(d.file),
                   m,
                   k,
                   f.Food(),
                   FoodLabel(FoodName(personal, f.Food()), f.Food() < kBuiltInFoodCount),
                   {},
                   f.Grams(),
                   ComputeFoodNutrients(personal, f.Food(), f.Grams())};
        row.amount = AmountText(FoodServings(personal, f.Food(), f.Grams()), row.label.serving);
        entries.push_back(std::move(row));
      }
    }
  }
  Print(entries, *nutrients, o.format);
  return status;
}

}  // namespace

void RegisterEntries(CLI::App& app, CSession& session) {
  // The options are bound to members of this object and filled in during parsing, after this
  // function has returned. The callback's copy of the pointer keeps it alive until then; session
  // is held by reference and must outlive the callback.
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("entries", StringOrEmpty(IDS_CLI_ENTRIES_HELP));
  sub->add_option("DAY", o->days, StringOrEmpty(IDS_CLI_ENTRIES_DAYS_HELP))->required();
  sub->add_option("--from", o->from, StringOrEmpty(IDS_CLI_ENTRIES_FROM_HELP))->option_text("DATE");
  sub->add_option("--to", o->to, StringOrEmpty(IDS_CLI_ENTRIES_TO_HELP))->option_text("DATE");
  sub->add_option("--nutrients", o->nutrients, StringOrEmpty(IDS_CLI_NUTRIENTS_HELP))
      ->option_text("all|LIST");
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  AddStrictOption(sub, &o->strict);
  SetExamples(sub, IDS_CLI_ENTRIES_EXAMPLES);
  OnRun(sub, [o, &session] { return Entries(session, *o); });
}
