/*
 * Reads, edits and writes day files for the commands, with "-" standing for standard input or
 * output. The helpers print the message of a failure themselves and return a bool or an exit
 * status, so a caller only has to stop. EditEntryOfDay finds one entry and works through
 * EditDayOrFilter, which either filters standard input to standard output or edits the file under
 * its lock. The functions at the end turn the amounts into text or CSV, walking the nutrients in
 * one order so that header and fields line up.
 */
#include "cli/day_report.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/atomic_file.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/food_choice.h"
#include "day/day_file_lock.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "res/string_ids.h"

EDayFileError ReadDay(const std::string& path, CDay* day) {
  if (path != "-") return LoadDayFile(path, day);
  // As from a file: what lies past the longest day is never read.
  std::vector<uint8_t> bytes(kMaxDayFileBytes);
  size_t size = 0;
  // fread may return less than was asked for, as it can on a pipe, so reading goes on until the
  // buffer is full or a call returns 0.
  for (size_t n; size < bytes.size() &&
                 (n = std::fread(bytes.data() + size, 1, bytes.size() - size, stdin)) > 0;)
    size += n;
  // A return of 0 means either the end of the input or an error; only ferror tells them apart.
  // Without this test a broken read would pass for a short day.
  if (std::ferror(stdin)) return EDayFileError::kIo;
  return ReadDayBytes(bytes.data(), size, day);
}

bool WriteOutputOrReport(const std::string& path, const std::string& bytes) {
  if (path == "-") {
    // A failed write to standard output is reported when the program ends.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return true;
  }
  const SAtomicWriteResult r =
      WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (r.Ok()) return true;
  // The second argument of DayFileReason tells saving from reading: true here, false in
  // LoadDayOrReport.
  DataError(path, DayFileReason(DayFileErrorFromErrno(r.err, r.creating), true, path));
  return false;
}

bool LoadDayOrReport(const std::string& path, CDay* day) {
  const EDayFileError e = ReadDay(path, day);
  if (e == EDayFileError::kNone) return true;
  DataError(path, DayFileReason(e, false, path));
  return false;
}

bool SaveDayOrReport(const std::string& path, const CDay& day) {
  if (path == "-") {
    // The day is turned into bytes in memory first, so a day that cannot be written leaves
    // standard output empty.
    std::vector<uint8_t> bytes;
    const EDayFileError e = WriteDayBytes(day, &bytes);
    if (e != EDayFileError::kNone) {
      DataError(path, DayFileReason(e, true, path));
      return false;
    }
    return WriteOutputOrReport(path, std::string(bytes.begin(), bytes.end()));
  }
  // Under the day's lock, so that a replacing write never lands inside another writer's
  // read-modify-write.
  const SDayEditResult r = EditDayFile(
      path, EMissingDay::kEmpty,
      [&day](CDay& d) {
        // Overwrites the whole day it is handed, so nothing of the file's earlier content survives
        // into the result.
        d = day;
        return true;
      },
      EDayStart::kEmpty);
  if (r.Ok()) return true;
  DataError(path, EditReason(r, path));
  return false;
}

// A lock reason is set when the lock was the trouble, and it then takes the place of the day
// file's error.
std::string EditReason(const SDayEditResult& r, const std::string& path) {
  return r.lockReason.empty() ? DayFileReason(r.error, r.saving, path) : r.lockReason;
}

// missing matters only for a file; standard input has no such case. edit prints its own message
// when it refuses, as only its status is passed on here.
int EditDayOrFilter(const std::string& path, EMissingDay missing,
                    const std::function<int(CDay&)>& edit) {
  int status = kExitOk;
  if (path == "-") {
    CDay day;
    if (!LoadDayOrReport(path, &day)) return kExitData;
    status = edit(day);
    // A refused edit ends the filter before anything is written, so the next program in a pipe
    // gets no day at all.
    if (status != kExitOk) return status;
    return SaveDayOrReport(path, day) ? kExitOk : kExitData;
  }
  // The lambda can only say whether to save, so the exact exit status travels out through the
  // captured status.
  const SDayEditResult r = EditDayFile(path, missing, [&](CDay& day) {
    status = edit(day);
    return status == kExitOk;
  });
  if (!r.Ok()) return DataError(path, EditReason(r, path));
  return status;
}

int EditEntryOfDay(CPersonalFoods& personal, const std::string& path, const SEntryChoice& c,
                   const std::function<int(CMeal&, size_t)>& change) {
  // The food is looked up before the day is read, so a wrong name leaves the file alone.
  std::optional<uint16_t> food;
  // With --entry no food is looked up and food stays empty; the code below reads *food only when
  // c.entry is not set.
  if (!c.entry) {
    int status = kExitOk;
    food = ChooseFood(personal, c.food, &status);
    if (!food) return status;
  }
  return EditDayOrFilter(path, EMissingDay::kError, [&](CDay& day) {
    CMeal& m = day.Meal(c.meal);
    if (c.entry) {
      // Places count from 0: in a meal of 3 entries, 0 to 2 are accepted and 3 is refused. The
      // cast cannot meet a negative number, since the option takes 0 to 0xFFFF.
      if (static_cast<size_t>(*c.entry) < m.Count())
        return change(m, static_cast<size_t>(*c.entry));
      return DataError(
          path, FormatString(IDS_CLI_NO_ENTRY, {std::to_string(c.meal), std::to_string(m.Count()),
                                                std::to_string(*c.entry)}));
    }
    // Collects all places of the food instead of stopping at the first, because a food entered
    // twice must not be changed by guess. If it is at places 1 and 4, the message lists "1, 4" and
    // the user can repeat the command with --entry.
    std::vector<size_t> found;
    for (size_t k = 0; k < m.Count(); ++k) {
      if (m.At(k).Food() == *food) found.push_back(k);
    }
    const std::string name = std::to_string(*food) + " " +
                             FoodLabel(FoodName(personal, *food), *food < kBuiltInFoodCount).name;
    if (found.size() == 1) return change(m, found[0]);
    if (found.empty())
      return DataError(path,
                       FormatString(IDS_CLI_FOOD_NOT_IN_MEAL, {std::to_string(c.meal), name}));
    std::string list;
    for (size_t k : found) list += (list.empty() ? "" : ", ") + std::to_string(k);
    return DataError(
        path, FormatString(IDS_CLI_FOOD_IN_MEAL_SEVERAL,
                           {std::to_string(c.meal), std::to_string(found.size()), name, list}));
  });
}

void AddEntryOptions(CLI::App* sub, SEntryChoice* c) {
  AddMealOption(sub, &c->meal);
  CLI::Option_group* group = sub->add_option_group("entry", StringOrEmpty(IDS_CLI_ENTRY_HELP));
  AddWholeOption(group, "--entry", &c->entry, 0, 0xFFFF, "K", IDS_CLI_ENTRY_HELP,
                 IDS_CLI_TAKES_ENTRY);
  group->add_option("--food", c->food, StringOrEmpty(IDS_CLI_ENTRY_FOOD_HELP))
      ->option_text("INDEX|NAME");
  // Exactly one of --entry and --food must be given; EditEntryOfDay relies on this and tests only
  // c.entry.
  group->require_option(1);
}

// The string ids are the base plus the nutrient's place, so the names and the units in the string
// table must stand in the order of the amounts.
std::string AmountsText(const CNutrients& amounts) {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) {
    if (i > 0) out += ", ";
    out += StringOrEmpty(kNutrientNameBase + i) + " " + WholeToText(amounts[i]) + " " +
           StringOrEmpty(kNutrientShortUnitBase + i);
  }
  return out;
}

std::string AmountsCsvHeader() {
  std::string out;
  // The comma goes before each name but the first, as in AmountsCsv. The std::string around it
  // makes the + a joining of strings.
  for (int i = 0; i < kNutrientCount; ++i) out += std::string(i > 0 ? "," : "") + kAmountKeys[i];
  return out;
}

std::string AmountsCsv(const CNutrients& amounts) {
  std::string out;
  for (int i = 0; i < kNutrientCount; ++i) out += (i > 0 ? "," : "") + std::to_string(amounts[i]);
  return out;
}
