/*
 * Scores days of eating with the Healthy Eating Index and prints the result as text, CSV or JSON.
 * Score first turns its arguments into a list of paths, either the dated days of one folder or the
 * files named, then reads each day, sums its nutrients from the session's food profiles and scores
 * the sum. The same sums are added up over the days that could be read, and that grand total gives
 * the overall score, its components and the suggested changes. A day that cannot be read is
 * reported and skipped, but makes the exit status kExitData.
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
#include "cli/nutrient_output.h"
#include "diary/diary.h"
#include "food/food_profiles.h"
#include "quality/hei.h"
#include "quality/quality_text.h"
#include "res/string_ids.h"

namespace {

// The keys for components in JSON and CSV, which scripts read. They are indexed both by place in
// SHeiScore::components and by the numeric value of a change's component, so the order must match
// both. A missing entry would leave a null pointer at the end.
constexpr const char* kComponentKeys[kHeiComponentCount] = {"total_fruits",
                                                            "whole_fruits",
                                                            "total_vegetables",
                                                            "greens_and_beans",
                                                            "whole_grains",
                                                            "dairy",
                                                            "total_protein_foods",
                                                            "seafood_plant_proteins",
                                                            "fatty_acids",
                                                            "refined_grains",
                                                            "sodium",
                                                            "added_sugars",
                                                            "saturated_fats"};

struct SOptions {
  std::vector<std::string> days;
  std::string from, to;
  std::string userFood;
  EFormat format = EFormat::kText;
};

// The score is empty when ScoreHei gives none for the day; the outputs then show null, an empty
// field or a wording instead of a number.
struct SScoredDay {
  std::string file;
  std::string date;  // a diary folder's days only
  std::optional<SHeiScore> score;
};

std::string ScoreOrNull(const std::optional<SHeiScore>& s) {
  return s ? JsonDouble(s->total) : "null";
}

std::string ComponentsJson(const SHeiScore& s) {
  std::string out = "[";
  for (size_t i = 0; i < s.components.size(); ++i) {
    const SHeiComponentScore& c = s.components[i];
    out += (i > 0 ? ", " : "") + std::string("{\"component\": \"") + kComponentKeys[i] +
           "\", \"name\": " + JsonEscape(HeiComponentName(c.component)) +
           ", \"score\": " + JsonDouble(c.score) + ", \"points\": " + JsonDouble(c.points) +
           ", \"density\": " + JsonDouble(c.density) + ", \"amount\": " + JsonDouble(c.amount) +
           ", \"amount_for_full\": " + JsonDouble(c.amountForFull) + "}";
  }
  return out + "]";
}

std::string ChangesJson(const SHeiScore& s) {
  std::string out = "[";
  const std::vector<SHeiChange> changes = HeiBestChanges(s);
  for (size_t i = 0; i < changes.size(); ++i) {
    const SHeiChange& c = changes[i];
    // The key is looked up by the change's own component and not by i, because the list of changes
    // has an order of its own.
    out += (i > 0 ? ", " : "") + std::string("{\"component\": \"") +
           kComponentKeys[static_cast<size_t>(c.component)] +
           "\", \"gain\": " + JsonDouble(c.gain) + ", \"amount\": " + JsonDouble(c.amount) +
           ", \"more\": " + (c.more ? "true" : "false") +
           ", \"text\": " + JsonEscape(HeiChangeText(c)) + "}";
  }
  return out + "]";
}

void PrintComponentsText(const SHeiScore& s) {
  for (const SHeiComponentScore& c : s.components) {
    std::printf("%s\n", FormatString(IDS_CLI_SCORE_COMPONENT,
                                     {HeiComponentName(c.component), HeiScoreText(c.score),
                                      std::to_string(static_cast<int>(c.points)),
                                      HeiDensityText(c.component, c.density)})
                            .c_str());
  }
  const std::vector<SHeiChange> changes = HeiBestChanges(s);
  if (changes.empty()) {
    std::printf("%s\n", StringOrEmpty(IDS_HEI_NO_CHANGES).c_str());
    return;
  }
  std::printf("%s\n", StringOrEmpty(IDS_HEI_CHANGES).c_str());
  for (const SHeiChange& c : changes) std::printf("  %s\n", HeiChangeText(c).c_str());
}

int Score(CSession& session, const SOptions& o) {
  // One folder: its dated days in the range; otherwise the files named.
  std::vector<std::pair<std::string, std::string>> files;  // path, date
  std::error_code ec;
  // Only a single argument can be a folder. If the check itself fails, the result is false, so the
  // path is treated as a day file and any trouble is reported when it is read.
  const bool folder = o.days.size() == 1 && std::filesystem::is_directory(o.days[0], ec);
  if (folder) {
    std::optional<SDayDate> from, to;
    // The tuples hold pointers, so the loop writes the parsed dates into from and to themselves.
    // An option left empty is skipped and leaves that end of the range open.
    for (auto [name, text, date] :
         {std::tuple{"from", &o.from, &from}, std::tuple{"to", &o.to, &to}}) {
      if (text->empty()) continue;
      *date = ParseIsoDate(*text);
      if (!*date) return UsageError(FormatString(IDS_CLI_BAD_DATE, {name, *text}));
    }
    std::vector<SDiaryFile> scanned;
    std::string error;
    if (!ScanDiary(o.days[0], &scanned, &error)) return DataError(o.days[0], error);
    for (const SDiaryFile& f : scanned) {
      // Both ends belong to the range: from the 2nd to the 4th keeps three days.
      if ((from && f.date < *from) || (to && f.date > *to)) continue;
      files.emplace_back(f.path.string(), IsoDateText(f.date));
    }
  } else {
    // A range makes sense only for a folder's dated days. If both options were given, the message
    // names --from.
    if (!o.from.empty() || !o.to.empty())
      return UsageError(o.from.empty() ? "--to" : "--from",
                        StringOrEmpty(IDS_CLI_SCORE_RANGE_ONLY_DIR));
    for (const std::string& d : o.days) files.emplace_back(d, std::string());
  }
  if (!OpenPersonalFoods(session, o.userFood)) return kExitData;
  const CFoodProfiles& profiles = session.FoodProfiles();
  std::vector<SScoredDay> scored;
  std::vector<std::pair<std::string, std::string>> failed;
  CNutrientTotals all;
  for (const auto& [path, date] : files) {
    CDay day;
    const EDayFileError e = ReadDay(path, &day);
    // The failure goes to the messages at once and is also kept for the JSON forms and the exit
    // status. The day adds nothing to the grand total.
    if (e != EDayFileError::kNone) {
      const std::string reason = DayFileReason(e, false, path);
      DataError(path, reason);
      failed.emplace_back(Utf8Text(path), Utf8Text(reason));
      continue;
    }
    CNutrientTotals t;
    for (int m = 0; m < kMealCount; ++m) {
      for (const CFood& f : day.Meal(m).Entries()) {
        // Profiles are per 100 grams, so an entry of 150 grams is added with the factor 1.5.
        t.AddScaled(profiles.Per100Grams(f.Food()),
                    profiles.EntryGrams(f.Food(), f.Grams()) / 100.0);
      }
    }
    // Days are summed as nutrients and scored once at the end. The overall score is therefore not
    // the mean of the day scores; a day with more food weighs more.
    all.Add(t);
    // Days from a folder are shown by file name alone, since they share the folder; named files
    // keep the path as typed.
    scored.push_back({Utf8Text(folder ? std::filesystem::path(path).filename().string() : path),
                      date, ScoreHei(t)});
  }
  const std::optional<SHeiScore> total = ScoreHei(all);
  const auto scoreText = [](const std::optional<SHeiScore>& s) {
    return s ? HeiScoreText(s->total) : StringOrEmpty(IDS_CLI_SCORE_NONE);
  };
  switch (o.format) {
    case EFormat::kText:
      for (const SScoredDay& d : scored) {
        std::printf("%s\n", FormatString(IDS_CLI_SCORE_DAY, {d.file, scoreText(d.score)}).c_str());
      }
      // With one day this line would only repeat the day's score. The components below it come
      // from the grand total, which for one day is that day's own.
      if (scored.size() > 1) {
        std::printf("%s\n", FormatString(IDS_CLI_SCORE_ALL,
                                         {std::to_string(scored.size()), scoreText(total)})
                                .c_str());
      }
      if (total) PrintComponentsText(*total);
      break;
    case EFormat::kCsv: {
      std::string header = "kind,file,date,score";
      for (const char* k : kComponentKeys) header += std::string(",") + k;
      std::printf("%s\n", header.c_str());
      // A row without a score still writes a comma for each component, so every row has as many
      // fields as the header: 4 and one for each key. Kind and date go in unquoted, being fixed
      // words and ISO dates.
      const auto row = [](const char* kind, const std::string& file, const std::string& date,
                          const std::optional<SHeiScore>& s) {
        std::string line = std::string(kind) + "," + CsvField(file) + "," + date + "," +
                           (s ? JsonDouble(s->total) : "");
        for (int i = 0; i < kHeiComponentCount; ++i)
          line += "," + (s ? JsonDouble(s->components[static_cast<size_t>(i)].score) : "");
        std::printf("%s\n", line.c_str());
      };
      for (const SScoredDay& d : scored) row("day", d.file, d.date, d.score);
      // Written even for a single day, so a script can count on this last row.
      row("all", "", "", total);
      break;
    }
    case EFormat::kJsonl:
    case EFormat::kJson: {
      // The days' objects, then the keys of the whole range's score.
      std::vector<std::string> days, failures;
      for (const SScoredDay& d : scored) {
        days.push_back("{\"file\": " + JsonEscape(d.file) +
                       (d.date.empty() ? "" : ", \"date\": \"" + d.date + "\"") +
                       ", \"score\": " + ScoreOrNull(d.score) + "}");
      }
      for (const auto& [file, reason] : failed)
        failures.push_back("{\"file\": " + JsonEscape(file) +
                           ", \"message\": " + JsonEscape(reason) + "}");
      // Kept without braces, because JSON Lines wraps it as its last object while JSON appends it
      // to the keys of the one big object. Without a total score it holds just "score": null.
      std::string rest = "\"score\": " + ScoreOrNull(total);
      if (total) {
        rest += ", \"components\": " + ComponentsJson(*total) +
                ", \"changes\": " + ChangesJson(*total) +
                ", \"foods\": " + std::to_string(total->foods) +
                ", \"foods_without_values\": " + std::to_string(total->foodsWithoutValues);
      }
      if (o.format == EFormat::kJsonl) {
        // Days come first, then failures, then the summary. A failure line is told from a day by
        // its "message" key in place of "score".
        for (const std::string& line : days) std::printf("%s\n", line.c_str());
        for (const std::string& line : failures) std::printf("%s\n", line.c_str());
        std::printf("{%s}\n", rest.c_str());
        break;
      }
      const auto joined = [](const std::vector<std::string>& parts) {
        std::string out;
        for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? ", " : "") + parts[i];
        return out;
      };
      std::printf("{\"days\": [%s], \"failed\": [%s], %s}\n", joined(days).c_str(),
                  joined(failures).c_str(), rest.c_str());
      break;
    }
  }
  // Scores are printed even when some days failed; the status alone tells a script that the total
  // does not cover them all.
  return failed.empty() ? kExitOk : kExitData;
}

}  // namespace

void RegisterScore(CLI::App& app, CSession& session) {
  // Shared with the callback, since the parser fills it after this function has returned.
  auto o = std::make_shared<SOptions>();
  CLI::App* sub = app.add_subcommand("score", StringOrEmpty(IDS_CLI_SCORE_HELP));
  sub->add_option("DAY", o->days, StringOrEmpty(IDS_CLI_SCORE_DAYS_HELP))->required();
  sub->add_option("--from", o->from, StringOrEmpty(IDS_CLI_TREND_FROM_HELP));
  sub->add_option("--to", o->to, StringOrEmpty(IDS_CLI_TREND_TO_HELP));
  AddFormatOption(sub, &o->format, kTableFormats);
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_SCORE_EXAMPLES);
  OnRun(sub, [o, &session] { return Score(session, *o); });
}
