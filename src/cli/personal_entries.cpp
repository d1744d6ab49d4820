/*
 * Finds the entries of a day whose personal food number has no line in the personal food file and
 * warns about them on stderr. The count it returns lets a caller turn the warnings into a failure,
 * which is what the --strict flag is for.
 */
#include "cli/personal_entries.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "food/food_compute.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

std::string PersonalFileName(const CPersonalFoods& personal) {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  fs::path named = personal.Path().empty() ? fs::path(CPersonalFoods::kFileName) : personal.Path();
  const fs::path relative = named.lexically_relative(here);
  // A path outside the current folder keeps its full form. From /home/u/days,
  // /home/u/days/userfood.txt becomes userfood.txt, while /home/u/userfood.txt would start with
  // ".." and stays as it is.
  if (!ec && !relative.empty() && *relative.begin() != "..") named = relative;
  return named.string();
}

size_t WarnMissingPersonalFoods(CPersonalFoods& personal, const CDay& day,
                                const std::string& path) {
  const size_t known = personal.Present() ? personal.Count() : 0;
  const std::string file = PersonalFileName(personal);
  size_t missing = 0;
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    for (size_t k = 0; k < meal.Count(); ++k) {
      const uint16_t f = meal.At(k).Food();
      // Personal foods are numbered upward from kFirstPersonalFood, so with 3 known foods an
      // offset of 2 is present and 3 is missing. The first test must come first: it keeps built-in
      // foods out of the subtraction, which would go negative.
      if (f < kFirstPersonalFood || f - kFirstPersonalFood < known) continue;
      ++missing;
      std::fprintf(
          stderr, "%s\n",
          FormatString(IDS_CLI_USAGE_ERROR, {path + ": " +
                                             FormatString(IDS_CLI_PERSONAL_FOOD_MISSING,
                                                          {std::to_string(m), std::to_string(k),
                                                           std::to_string(f), file})})
              .c_str());
    }
  }
  return missing;
}

void AddStrictOption(CLI::App* sub, bool* strict) {
  sub->add_flag("--strict", *strict, StringOrEmpty(IDS_CLI_STRICT_HELP));
}
