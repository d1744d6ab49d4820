/*
 * Builds options that refuse a wrong value in the program's own words, and turns the parser's
 * exceptions into one-line messages. Each Add function hangs a validator on the option it makes; a
 * validator answers with an empty string for a good value and with the reason for a bad one. Help
 * texts and most reasons are taken from the string table while the options are being registered,
 * so the table has to be ready by then. UsageText comes in later, once parsing has failed, and
 * goes by the class of the exception.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/string_table.h"
#include "day/meal.h"
#include "res/string_ids.h"

namespace {

std::string Lower(std::string s) {
  // tolower is defined only for unsigned char values and EOF, so a negative char must be cast
  // first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  // Text of blanks alone gives an empty string; the subtraction below needs at least one other
  // character.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A whole decimal number, nothing else: "12.5", "1e3", "0x10" and "" are none.
std::optional<long long> WholeNumber(const std::string& text) {
  const std::string t = Trimmed(text);
  long long n = 0;
  const char* end = t.data() + t.size();
  // from_chars takes no plus sign, so one is stepped over: "+5" is 5. A lone "+" is left in place
  // and fails.
  const auto r = std::from_chars(t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0), end, n);
  // A number too large for long long sets ec, and one with anything after it stops short of end.
  if (t.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return n;
}

// The words of --format. They must be lower case, because ChoiceValidator lowers what was typed
// before it compares.
const char* FormatName(EFormat f) {
  switch (f) {
    case EFormat::kText:
      return "text";
    case EFormat::kCsv:
      return "csv";
    case EFormat::kJson:
      return "json";
    case EFormat::kJsonl:
      return "jsonl";
  }
  return "";
}

// The first word of the text after "prefix", or nothing.
std::string WordAfter(const std::string& text, const std::string& prefix) {
  const size_t at = text.find(prefix);
  if (at == std::string::npos) return {};
  const std::string rest = text.substr(at + prefix.size());
  // With no space left, find gives npos and the rest is taken whole.
  return rest.substr(0, rest.find(' '));
}

}  // namespace

CLI::Validator WholeValidator(int lo, int hi, int reasonId) {
  const std::string reason = FormatString(reasonId != 0 ? reasonId : IDS_CLI_TAKES_WHOLE,
                                          {std::to_string(lo), std::to_string(hi)});
  // The bounds and the reason are captured by value, since the validator outlives this call.
  return CLI::Validator(
      [lo, hi, reason](std::string& s) {
        const auto n = WholeNumber(s);
        // Compared as long long, so a number beyond int is refused by the range and not cut down
        // to fit it.
        if (!n || *n < lo || *n > hi) return reason;
        s = std::to_string(*n);
        return std::string();
      },
      "");
}

std::string Braced(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ",") + w;
  return "{" + all + "}";
}

CLI::Validator ChoiceValidator(const std::vector<std::string>& words) {
  const std::string reason = FormatString(IDS_CLI_TAKES_ONE_OF, {ListText(words)});
  return CLI::Validator(
      [words, reason](std::string& s) {
        // Only the typed text is lowered, so a listed word with a capital letter could never
        // match.
        const auto it = std::find(words.begin(), words.end(), Lower(Trimmed(s)));
        if (it == words.end()) return reason;
        s = *it;
        return std::string();
      },
      "");
}

std::optional<int> MealOfText(const std::string& text) {
  // Text that is a whole number is judged as a number alone: 6 gives nothing and is not looked for
  // among the titles.
  if (const auto n = WholeNumber(text)) {
    if (*n >= 0 && *n < kMealCount) return static_cast<int>(*n);
    return std::nullopt;
  }
  const std::string t = Lower(Trimmed(text));
  for (int m = 0; m < kMealCount; ++m) {
    if (t == Lower(MealTitle(m))) return m;
  }
  return std::nullopt;
}

void AddMealOption(CLI::App* sub, int* meal) {
  // The check below refuses text that names no meal before this function is called, so the 0 does
  // not stand for a wrong value.
  sub->add_option_function<std::string>(
         "--meal", [meal](const std::string& s) { *meal = MealOfText(s).value_or(0); },
         StringOrEmpty(IDS_CLI_MEAL_HELP))
      ->required()
      ->option_text("MEAL")
      ->check(CLI::Validator(
          [](std::string& s) {
            return MealOfText(s) ? std::string() : StringOrEmpty(IDS_CLI_TAKES_MEAL);
          },
          ""));
}

void AddWholeOption(CLI::App* sub, const std::string& name, int* value, int lo, int hi,
                    const std::string& kind, int helpId, int reasonId) {
  sub->add_option(name, *value, StringOrEmpty(helpId))
      ->option_text(kind)
      ->check(WholeValidator(lo, hi, reasonId));
}

// The optional stays empty when the option is not given, which lets a command tell that from any
// number.
void AddWholeOption(CLI::App* sub, const std::string& name, std::optional<int>* value, int lo,
                    int hi, const std::string& kind, int helpId, int reasonId) {
  sub->add_option(name, *value, StringOrEmpty(helpId))
      ->option_text(kind)
      ->check(WholeValidator(lo, hi, reasonId));
}

void AddPositiveOption(CLI::App* sub, const std::string& name, std::optional<double>* value,
                       int helpId) {
  sub->add_option(name, *value, StringOrEmpty(helpId))
      ->option_text("NUMBER")
      ->check(CLI::Validator(
          [](std::string& s) {
            const std::string t = Trimmed(s);
            double v = 0;
            // from_chars also reads "inf" and "nan", hence the separate test for a finite number.
            // 0 and negative numbers fail the last condition.
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            const bool ok = !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() &&
                            std::isfinite(v) && v > 0;
            return ok ? std::string() : StringOrEmpty(IDS_CLI_TAKES_POSITIVE);
          },
          ""));
}

void AddChoiceOption(CLI::App* sub, const std::string& name, std::optional<std::string>* value,
                     const std::vector<std::string>& words, int helpId) {
  sub->add_option(name, *value, StringOrEmpty(helpId))
      ->option_text(Braced(words))
      ->check(ChoiceValidator(words));
}

// formats needs at least one entry, since the first is read as the default without a test.
void AddFormatOption(CLI::App* sub, EFormat* format, std::initializer_list<EFormat> formats) {
  std::vector<std::pair<std::string, EFormat>> choices;
  std::vector<std::string> words;
  for (EFormat f : formats) {
    choices.emplace_back(FormatName(f), f);
    words.push_back(FormatName(f));
  }
  *format = *formats.begin();
  AddEnumOption(sub, "--format", format, choices,
                FormatString(IDS_CLI_FORMAT_CHOICES_HELP, {ListText(words), words.front()}));
}

std::string ListText(const std::vector<std::string>& words) {
  if (words.empty()) return {};
  std::string head;
  // Joins all words but the last: for a, b and c, head is "a, b" and the string's second argument
  // is "c". A single word skips the string altogether.
  for (size_t i = 0; i + 1 < words.size(); ++i) head += (i > 0 ? ", " : "") + words[i];
  return words.size() == 1 ? words[0] : FormatString(IDS_CLI_LIST_OR, {head, words.back()});
}

std::string UsageText(const CLI::ParseError& e) {
  const std::string what = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    // The parser lists what it did not expect; an option among them is the mistake.
    const size_t at = what.find("expected: ");
    std::string word, first;
    // The 10 is the length of "expected: ". Without that marker the loop does not run and both
    // words stay empty.
    for (size_t i = at == std::string::npos ? what.size() : at + 10; i < what.size();) {
      const size_t end = std::min(what.find(' ', i), what.size());
      const std::string w = what.substr(i, end - i);
      if (first.empty()) first = w;
      // A lone "-" is no option: commands take it as a name for standard input.
      if (word.empty() && w.size() > 1 && w[0] == '-') word = w;
      i = end + 1;
    }
    return word.empty() ? FormatString(IDS_CLI_UNEXPECTED_ARGUMENT, {first})
                        : FormatString(IDS_CLI_UNKNOWN_OPTION, {word});
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    // Keeps what stands before the first colon or space: "--days: 1 required" gives "--days".
    return FormatString(IDS_CLI_NEEDS_VALUE, {what.substr(0, what.find_first_of(": "))});
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr) {
    const std::string option = WordAfter(what, "value for ");
    if (!option.empty()) return FormatString(IDS_CLI_CANNOT_READ_VALUE, {option});
  }
  // The class covers missing options as well, so the text decides. A missing option falls through
  // to the parser's own message.
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr &&
      what.find("subcommand") != std::string::npos) {
    return StringOrEmpty(IDS_CLI_COMMAND_NEEDED);
  }
  return what;
}
