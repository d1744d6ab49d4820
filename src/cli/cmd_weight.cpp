// orvanel-cli weight: the weight log of a diary folder, for scripts and scales.
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "base/units.h"
#include "calc/person.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/unit_options.h"
#include "diary/diary.h"
#include "diary/weight_log.h"
#include "diary/weight_trend.h"
#include "res/string_ids.h"

namespace {

// One object serves add, list and remove: RegisterWeight binds the options of all three to it, and
// the chosen command reads it after parsing. Most values stay as text, so the commands check them
// and word their own messages; an empty text means the option was not given.
struct SWeightOptions {
  std::string diary;
  std::vector<std::string> dateAndWeight;  // add: [DATE] WEIGHT
  std::string date;                        // remove
  std::string fat, waist, note;
  std::string from, to;
  EFormat format = EFormat::kText;
  EUnitSystem units = EUnitSystem::kMetric;
  bool unitsGiven = false;  // the texts show these units, not the person's
};

// The default of units is kMetric, which looks the same as metric asked for, so unitsGiven
// decides. A person set to another system who gives no unit option still sees that system,
// although o.units holds kMetric.
EUnitSystem ShownUnits(const SWeightOptions& o, const SPerson& person) {
  return o.unitsGiven ? o.units : person.units;
}

// The folder named, or the profile's; made when it is the profile's and not there yet.
std::optional<std::filesystem::path> DiaryOf(CSession& session, const SWeightOptions& o, bool make,
                                             int* status) {
  // A folder the user named is returned as it stands, even when make is true; only the profile's
  // own folder is created. Add passes true for make, List and Remove pass false.
  if (!o.diary.empty()) return std::filesystem::path(o.diary);
  const std::filesystem::path dir = DiaryFolder(session.Profile());
  std::string error;
  // status is written only on a failure, and the message is out by then, so a caller that gets
  // nullopt just returns status.
  if (make && !EnsureDiaryFolder(dir, &error)) {
    *status = DataError(dir.string(), error);
    return std::nullopt;
  }
  return dir;
}

// Follows the same rule as DiaryOf: an empty result means the message is printed and status holds
// the exit code to return.
std::optional<SDayDate> DateArgument(const std::string& text, int* status) {
  if (const auto d = ParseIsoDate(text)) return d;
  *status = UsageError(FormatString(IDS_CLI_NOT_A_DATE, {text}));
  return std::nullopt;
}

// A weight or a waist as the person writes it (a bare number in the person's unit), in range.
std::optional<double> BodyValue(const char* name, const std::string& text, EQuantity kind,
                                EUnit bare, double lo, double hi, int* status) {
  // The positional weight and --waist go through the same reader, under the name the caller
  // passes. lo and hi are in kg or cm, and Add stores the result directly as kg or waistCm.
  const SUnitOption option{name, kind, bare, text};
  const auto q = ReadUnitOption(option, lo, hi, 1, status);
  return q ? std::optional<double>(q->value) : std::nullopt;
}

// Takes kilograms whatever units are shown. Only messages and the text listing use it; CSV and
// JSON print the kilograms themselves.
std::string ShownWeight(double kg, EUnitSystem units) {
  return QuantityText(kg, WeightUnit(units), 1);
}

// Every argument is checked before the folder is made or the log opened, so a mistyped weight, fat
// or waist leaves the disk as it was. Keep new checks above the DiaryOf call.
int Add(CSession& session, const SWeightOptions& o) {
  int status = kExitOk;
  const SPerson person = ReadPerson(session.Profile());
  SWeightEntry e;
  e.date = SDayDate{Today()};
  // Two texts mean the date came first; with one text the date stays today's.
  if (o.dateAndWeight.size() == 2) {
    const auto d = DateArgument(o.dateAndWeight[0], &status);
    if (!d) return status;
    e.date = *d;
  }
  // back() is the weight in both forms, with or without a date. It needs at least one text, which
  // required() and expected(1, 2) on the option ensure.
  const auto kg = BodyValue("WEIGHT", o.dateAndWeight.back(), EQuantity::kWeight,
                            WeightUnit(person.units), kMinWeightKg, kMaxWeightKg, &status);
  if (!kg) return status;
  e.kg = *kg;
  if (!o.fat.empty()) {
    double pct = 0;
    // from_chars stops at the first character it cannot use, so one trailing percent sign is cut
    // off and the end pointer is then compared with the end of the text. "18.5%" is read as 18.5;
    // "18.5 %" leaves a space behind the number and is refused.
    const std::string pctText = o.fat.back() == '%' ? o.fat.substr(0, o.fat.size() - 1) : o.fat;
    const auto [end, ec] = std::from_chars(pctText.data(), pctText.data() + pctText.size(), pct);
    if (ec != std::errc() || end != pctText.data() + pctText.size() || pct < kMinBodyFatPercent ||
        pct > kMaxBodyFatPercent)
      return UsageError(FormatString(IDS_CLI_WEIGHT_BAD_FAT, {o.fat}));
    e.fatPercent = pct;
  }
  if (!o.waist.empty()) {
    const auto cm = BodyValue("--waist", o.waist, EQuantity::kLength, LengthUnit(person.units),
                              kMinWaistCm, kMaxWaistCm, &status);
    if (!cm) return status;
    e.waistCm = *cm;
  }
  e.note = Utf8Text(o.note);
  const auto dir = DiaryOf(session, o, true, &status);
  if (!dir) return status;
  std::optional<SWeightEntry> replaced;
  // Set hands back the entry it displaced, if there was one. It is kept outside the lambda because
  // the message is printed only once the edit is known to have succeeded.
  const SWeightEditResult r = EditWeightLog(*dir, [&](CWeightLog& log) {
    replaced = log.Set(e);
    return true;
  });
  const std::string path = WeightLogPath(*dir).string();
  if (!r.Ok()) return DataError(path, EditReason(r, path));
  const std::string date = IsoDateText(e.date), shown = ShownWeight(e.kg, person.units);
  // Both strings are temporaries that live until printf returns, so their c_str() pointers stay
  // valid for the call. When an entry was replaced, the message carries the new weight and then
  // the old one.
  std::printf("%s\n", replaced
                          ? FormatString(IDS_CLI_WEIGHT_REPLACED,
                                         {date, shown, ShownWeight(replaced->kg, person.units)})
                                .c_str()
                          : FormatString(IDS_CLI_WEIGHT_LOGGED, {date, shown}).c_str());
  return kExitOk;
}

// The date is checked before the folder is looked up, and the log is changed only if it holds an
// entry of that date.
int Remove(CSession& session, const SWeightOptions& o) {
  int status = kExitOk;
  const auto date = DateArgument(o.date, &status);
  if (!date) return status;
  const auto dir = DiaryOf(session, o, false, &status);
  if (!dir) return status;
  std::optional<SWeightEntry> removed;
  // The lambda returns false when no entry had the date, which tells the edit that nothing
  // changed.
  const SWeightEditResult r = EditWeightLog(*dir, [&](CWeightLog& log) {
    removed = log.Remove(*date);
    return removed.has_value();
  });
  // The edit's own failure has to be tested first: removed is also empty when the lambda never
  // ran, and the user would then be told that there is no such entry instead of why the log could
  // not be edited.
  if (!r.Ok())
    return DataError(WeightLogPath(*dir).string(), EditReason(r, WeightLogPath(*dir).string()));
  if (!removed)
    return DataError(dir->string(),
                     FormatString(IDS_CLI_WEIGHT_NONE, {IsoDateText(*date), dir->string()}));
  std::printf("%s\n",
              FormatString(IDS_CLI_WEIGHT_REMOVED,
                           {IsoDateText(*date),
                            ShownWeight(removed->kg, ShownUnits(o, ReadPerson(session.Profile())))})
                  .c_str());
  return kExitOk;
}

// The trip through WeightNumberText and back gives JSON the same number that the CSV shows, not
// the raw double. A missing value becomes a bare null.
std::string NumberOrNull(const std::optional<double>& v) {
  return v ? JsonDouble(std::stod(WeightNumberText(*v))) : "null";
}

// Builds one object with no separator or line end, so List can join objects with commas for JSON
// or end each with a newline for JSON Lines. The note gets no quotes here; JsonEscape has to
// supply them.
std::string EntryJson(const SWeightEntry& e, double trendKg) {
  return "{\"date\": \"" + IsoDateText(e.date) + "\", \"weight\": " + NumberOrNull(e.kg) +
         ", \"trend_weight\": " + NumberOrNull(trendKg) +
         ", \"body_fat_percent\": " + NumberOrNull(e.fatPercent) +
         ", \"waist_cm\": " + NumberOrNull(e.waistCm) + ", \"note\": " + JsonEscape(e.note) + "}";
}

// Gathers the whole listing in one string and prints it at the end, so a bad date or an unreadable
// log puts nothing on standard output.
int List(CSession& session, const SWeightOptions& o) {
  int status = kExitOk;
  std::optional<SDayDate> from, to;
  // The tuples hold pointers, so assigning through date sets from or to themselves although the
  // loop variables are copies.
  for (auto [name, text, date] :
       {std::tuple{"from", &o.from, &from}, std::tuple{"to", &o.to, &to}}) {
    // A bound not given stays unset, which leaves that side of the range open.
    if (text->empty()) continue;
    *date = ParseIsoDate(*text);
    if (!*date) return UsageError(FormatString(IDS_CLI_BAD_DATE, {name, *text}));
  }
  const auto dir = DiaryOf(session, o, false, &status);
  if (!dir) return status;
  const std::filesystem::path path = WeightLogPath(*dir);
  CWeightLog log;
  if (const EDayFileError e = LoadWeightLog(path, &log); e != EDayFileError::kNone)
    return DataError(path.string(), DayFileReason(e, false, path.string()));
  if (const std::string unread = UnreadLinesText(log, path.string()); !unread.empty())
    Notice(unread);
  // The trend runs over the whole log, whatever part of it is listed.
  const std::vector<STrendWeight> trend = TrendWeights(log.Entries());
  const EUnitSystem units = ShownUnits(o, ReadPerson(session.Profile()));
  std::string out;
  if (o.format == EFormat::kCsv)
    out = "date,weight_kg,trend_weight_kg,body_fat_percent,waist_cm,note\n";
  if (o.format == EFormat::kJson) out = "{\"weights\": [";
  bool first = true;
  // trend[i] is the trend at Entries()[i], so both must be indexed together; filtering the entries
  // before this loop would pair weights with the wrong trend.
  for (size_t i = 0; i < trend.size(); ++i) {
    const SWeightEntry& e = log.Entries()[i];
    // Both bounds are included: from the 5th to the 7th lists the 5th, 6th and 7th.
    if ((from && e.date < *from) || (to && e.date > *to)) continue;
    switch (o.format) {
      case EFormat::kText: {
        std::string line = FormatString(
            IDS_CLI_WEIGHT_LINE,
            {IsoDateText(e.date), ShownWeight(e.kg, units), ShownWeight(trend[i].trendKg, units)});
        // Fat, waist and note are added only when present, each after two spaces, so a line
        // without them ends at the trend.
        if (e.fatPercent)
          line += "  " + FormatString(IDS_CLI_WEIGHT_FAT, {WeightNumberText(*e.fatPercent)});
        if (e.waistCm)
          line += "  " + FormatString(IDS_CLI_WEIGHT_WAIST,
                                      {QuantityText(*e.waistCm, LengthUnit(units), 1)});
        if (!e.note.empty()) line += "  " + e.note;
        out += Utf8Text(line) + "\n";
        break;
      }
      case EFormat::kCsv: {
        // A missing value becomes an empty field, so each row keeps the six columns of the header.
        auto opt = [](const std::optional<double>& v) {
          return v ? WeightNumberText(*v) : std::string();
        };
        out += IsoDateText(e.date) + "," + WeightNumberText(e.kg) + "," +
               WeightNumberText(trend[i].trendKg) + "," + opt(e.fatPercent) + "," + opt(e.waistCm) +
               "," + CsvField(Utf8Text(e.note)) + "\n";
        break;
      }
      case EFormat::kJson:
        out += (first ? "" : ", ") + EntryJson(e, trend[i].trendKg);
        break;
      case EFormat::kJsonl:
        out += EntryJson(e, trend[i].trendKg) + "\n";
        break;
    }
    // Set after an entry is written, not at each pass: if the range skips entries 0 and 1, entry 2
    // is the first one listed and must not get a comma before it. A test on i would put one there.
    first = false;
  }
  // Closes what was opened before the loop. With no entry in range the output is still valid JSON:
  // {"weights": []}.
  if (o.format == EFormat::kJson) out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return kExitOk;
}

// The usage line names the two positionals of add as they are given: "[DATE] WEIGHT".
class CWeightAddFormatter : public CLI::Formatter {
 public:
  // Recognizes the option by the name RegisterWeight gives to add_option, so the two must be
  // changed together. Other options keep the library's usage text.
  std::string make_option_usage(const CLI::Option* opt) const override {
    if (opt->get_name() == "DATE_WEIGHT") return "[DATE] WEIGHT";
    return CLI::Formatter::make_option_usage(opt);
  }
};

}  // namespace

void RegisterWeight(CLI::App& app, CSession& session) {
  // The options are bound to fields of this object and the callbacks run after this function has
  // returned, so each callback holds a shared pointer to it. session is captured by reference and
  // must outlive the parse.
  auto o = std::make_shared<SWeightOptions>();
  CLI::App* weight = app.add_subcommand("weight", StringOrEmpty(IDS_CLI_WEIGHT_HELP));
  weight->require_subcommand(1);
  SetExamples(weight, IDS_CLI_WEIGHT_EXAMPLES);
  // Adds the options common to the three subcommands. The lambda may capture by reference because
  // it is called only inside this function.
  auto addDiary = [&](CLI::App* sub) {
    sub->add_option("--diary", o->diary, StringOrEmpty(IDS_CLI_WEIGHT_DIARY_HELP))
        ->option_text("DIR");
    // The callback runs only when the user gives a value, and that is how an explicit choice of
    // the default units is told from no choice. It outlives this function, so it takes o by value.
    AddUnitSystemOption(sub, &o->units)->each([o](const std::string&) { o->unitsGiven = true; });
  };

  CLI::App* add = weight->add_subcommand("add", StringOrEmpty(IDS_CLI_WEIGHT_ADD_HELP));
  add->add_option("DATE_WEIGHT", o->dateAndWeight, StringOrEmpty(IDS_CLI_WEIGHT_VALUE_HELP))
      ->required()
      ->expected(1, 2)
      ->option_text("[DATE] WEIGHT");
  add->add_option("--fat", o->fat, StringOrEmpty(IDS_CLI_WEIGHT_FAT_HELP))->option_text("PCT");
  add->add_option("--waist", o->waist, StringOrEmpty(IDS_CLI_WEIGHT_WAIST_HELP))
      ->option_text("LEN");
  add->add_option("--note", o->note, StringOrEmpty(IDS_CLI_WEIGHT_NOTE_HELP))->option_text("TEXT");
  addDiary(add);
  add->formatter(std::make_shared<CWeightAddFormatter>());
  SetExamples(add, IDS_CLI_WEIGHT_EXAMPLES);
  OnRun(add, [o, &session] { return Add(session, *o); });

  CLI::App* list = weight->add_subcommand("list", StringOrEmpty(IDS_CLI_WEIGHT_LIST_HELP));
  list->add_option("--from", o->from, StringOrEmpty(IDS_CLI_TREND_FROM_HELP));
  list->add_option("--to", o->to, StringOrEmpty(IDS_CLI_TREND_TO_HELP));
  AddFormatOption(list, &o->format, kTableFormats);
  addDiary(list);
  SetExamples(list, IDS_CLI_WEIGHT_EXAMPLES);
  OnRun(list, [o, &session] { return List(session, *o); });

  CLI::App* remove = weight->add_subcommand("remove", StringOrEmpty(IDS_CLI_WEIGHT_REMOVE_HELP));
  remove->add_option("DATE", o->date, StringOrEmpty(IDS_CLI_WEIGHT_DATE_HELP))->required();
  addDiary(remove);
  SetExamples(remove, IDS_CLI_WEIGHT_EXAMPLES);
  OnRun(remove, [o, &session] { return Remove(session, *o); });
}
