/*
 * Common ground of the subcommands: it opens the personal foods, carries a command's result out of
 * the parser, words the lines on stderr and turns text and amounts into JSON and CSV. OnRun leaves
 * the result of a callback in one status variable, which CommandStatus hands back once parsing is
 * over. UsageError and DataError print and return the exit code together, so a caller can report
 * and leave in one statement. FinishOutput belongs at the very end, because buffered output can
 * fail as late as the flush.
 */
#include "cli/cli_args.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/session.h"
#include "base/atomic_file.h"
#include "base/csv_text.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "day/day_file.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace {

// Stays kExitOk until a callback registered by OnRun has run.
int g_status = kExitOk;

}  // namespace

void AddUserFoodOption(CLI::App* sub, std::string* path) {
  sub->add_option("--userfood", *path, StringOrEmpty(IDS_CLI_USERFOOD_HELP))->option_text("FILE");
}

namespace {

// Path of the scratch file, empty while there is none. It is a global because an atexit handler
// takes no arguments.
std::string g_stdinCopy;

void RemoveStdinCopy() {
  if (!g_stdinCopy.empty()) std::remove(g_stdinCopy.c_str());
}

// The personal food file is read line by line as it is needed, so standard input is
// kept in a scratch file for the run.
std::string CopyStandardInput() {
  // An unset and an empty TMPDIR both fall back to /tmp.
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir && *dir ? dir : "/tmp") + "/orvanel-userfood-XXXXXX";
  // mkstemp puts the real characters in place of the X's, so name is the file's path only after
  // this call.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return "";
  // Recorded before anything is copied, so the exit handler removes the file even when the copy
  // breaks off.
  g_stdinCopy = name;
  std::atexit(RemoveStdinCopy);
  char buf[65536];
  bool ok = true;
  // fread gives 0 at the end of input and on an error alike; ferror tells them apart below. A
  // short write counts as a failure.
  for (size_t n; ok && (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;)
    ok = ::write(fd, buf, n) == static_cast<ssize_t>(n);
  ::close(fd);
  // An empty result means failure. Empty standard input is no failure: it gives the name of an
  // empty file.
  return ok && !std::ferror(stdin) ? name : "";
}

}  // namespace

bool OpenPersonalFoods(CSession& session, const std::string& path) {
  CPersonalFoods& personal = session.PersonalFoods();
  if (path == "-") {
    const std::string copy = CopyStandardInput();
    if (copy.empty()) {
      personal.Close();
      // DataError returns kExitData, so the comparison is false: the message and the result come
      // from one statement.
      return DataError("-", DayFileReason(EDayFileError::kIo, false, "-")) == kExitOk;
    }
    personal.Open(copy);
    return true;
  }
  // As the desktop program finds it: the one named, the profile's, else userfood.txt here.
  const std::string named =
      path.empty() ? ReadProfileText(kPersonalFoodFile, session.Profile()) : path;
  personal.Open(PersonalFoodFileOf({}, named));
  // A missing file is an error only when the option or the profile named it; without a name the
  // default may be absent.
  if (named.empty() || personal.Present()) return true;
  // Opened once more only to learn why the file is not there. errno is copied at once, as close
  // may change it; if the file opens after all, the general I/O error is reported.
  const int fd = OpenForReading(named);
  const int err = errno;
  if (fd >= 0) ::close(fd);
  return DataError(named, DayFileReason(fd >= 0 ? EDayFileError::kIo : DayFileErrorFromErrno(err),
                                        false, named)) == kExitOk;
}

void OnRun(CLI::App* sub, std::function<int()> run) {
  // The parser's callbacks return nothing, so the status travels through g_status. If several
  // callbacks ran, the last one's status would stay.
  sub->callback([run = std::move(run)] { g_status = run(); });
}

int CommandStatus() { return g_status; }

void SetExamples(CLI::App* sub, int linesId) {
  std::string text = StringOrEmpty(IDS_CLI_EXAMPLES);
  const std::string lines = StringOrEmpty(linesId);
  for (size_t at = 0; at < lines.size();) {
    // Without another line end, find gives npos and min makes it the size; end + 1 then lies past
    // the text and ends the loop. "a\nb\n" gives two lines and no empty third.
    const size_t end = std::min(lines.find('\n', at), lines.size());
    text += "\n  " + lines.substr(at, end - at);
    at = end + 1;
  }
  sub->footer(text);
}

int UsageError(const std::string& text) {
  std::fprintf(stderr, "%s\n", FormatString(IDS_CLI_USAGE_ERROR, {text}).c_str());
  return kExitUsage;
}

int UsageError(const std::string& option, const std::string& reason) {
  return UsageError(option + ": " + reason);
}

void Notice(const std::string& text) {
  std::fprintf(stderr, "%s\n", FormatString(IDS_CLI_USAGE_ERROR, {text}).c_str());
}

int DataError(const std::string& subject, const std::string& reason) {
  std::fprintf(stderr, "%s\n",
               FormatString(IDS_CLI_USAGE_ERROR, {subject + ": " + reason}).c_str());
  return kExitData;
}

std::string DayFileReason(EDayFileError e, bool saving, const std::string& path) {
  std::string text = DayFileErrorMessage(e, saving, path);
  // The file is named in front already.
  if (text.rfind(path + "\n", 0) == 0) text.erase(0, path.size() + 1);
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

int FinishOutput(int status) {
  // Cleared first, so that a value left by an earlier call is not taken for the reason of this
  // failure.
  errno = 0;
  // ferror also catches a write that failed earlier, when the flush itself has nothing left to do.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  const int err = errno != 0 ? errno : EIO;
  const std::string out = StringOrEmpty(IDS_CLI_STANDARD_OUTPUT);
  DataError(out, DayFileReason(DayFileErrorFromErrno(err), true, out));
  // A command that had already failed keeps its own code; only a success turns into kExitData.
  return status == kExitOk ? kExitData : status;
}

namespace {

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // Continuation bytes, 0xC0 and 0xC1 get 0, and so does ASCII, which callers must therefore
  // handle first. 0xF5 and above get 3 here and are refused on the next line, together with a
  // sequence cut off by the end of the text.
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
  if (c >= 0xF5 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  const auto d = static_cast<unsigned char>(n > 1 ? s[i + 1] : 0);
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) ||
      (c == 0xF4 && d >= 0x90)) {
    return 0;
  }
  return n;
}

}  // namespace

std::string Utf8Text(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const size_t n = Utf8Length(s, i); n > 0) {
      out.append(s, i, n);
      i += n - 1;
    } else {
      // The two-byte form of a Latin-1 character: 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string JsonDouble(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string t(buf, r.ptr);
  // 3 becomes "3.0", while "1e+22" already reads as a floating-point number and stays. v has to be
  // finite, as JSON has no infinity.
  if (t.find_first_of(".eE") == std::string::npos) t += ".0";
  return t;
}

std::optional<std::vector<std::string>> CsvFields(const std::string& line) {
  // Starts with one field, so an empty line gives one empty field and "a," gives two.
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',') {
      // A quote opens a quoted field only when nothing but blanks came before it in the field; in
      // 5"x it is an ordinary character.
      fields.emplace_back();
    } else if (line[i] == '"' && fields.back().find_first_not_of(" \t") == std::string::npos) {
      // A quoted field; blanks around the quotes are kept out as import reads numbers.
      std::string& f = fields.back();
      f.clear();
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            f += '"';
            ++i;
          } else {
            break;
          }
        } else {
          f += line[i];
        }
      }
      const size_t next = line.find_first_not_of(" \t", i + 1);
      if (next != std::string::npos && line[next] != ',') return std::nullopt;
      // One before the comma, since the loop's ++i then lands on it and starts the next field; at
      // the end of the line ++i lands on the size and the loop stops.
      i = (next == std::string::npos ? line.size() : next) - 1;
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

// Text from a user's file may be in an old 8-bit code page: a byte that starts no UTF-8
// sequence is written as the Latin-1 character of that number, so the output stays JSON.
std::string JsonEscape(const std::string& s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && Utf8Length(s, i) == 0)) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else if (c >= 0x80) {
          const size_t n = Utf8Length(s, i);
          out.append(s, i, n);
          i += n - 1;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string CsvField(const std::string& s) { return CsvQuoted(s); }

// Indexed by nutrient number here and in the calculators, so an entry out of order would put the
// wrong name on an amount.
const char* const kAmountKeys[kNutrientCount] = {
    "weight",      "energy", "protein", "carbohydrate", "total_fat",
    "cholesterol", "sodium", "fiber",   "potassium",    "calcium",
};

std::string AmountsJson(const CNutrients& amounts) {
  std::string out = "{";
  for (int i = 0; i < kNutrientCount; ++i) {
    if (i > 0) out += ", ";
    out += std::string("\"") + kAmountKeys[i] + "\": " + std::to_string(amounts[i]);
  }
  return out + "}";
}

SFoodLabel FoodLabel(const std::string& nameText, bool builtIn) {
  // "12;Bread[1 slice" gives the name "Bread" and the serving "1 slice". Without a semicolon the
  // whole text is the name.
  const size_t semi = nameText.find(';');
  SFoodLabel l{Utf8Text(semi == std::string::npos ? nameText : nameText.substr(semi + 1)), {}};
  const size_t bracket = builtIn ? l.name.find('[') : std::string::npos;
  if (bracket != std::string::npos) {
    // Copied out before the resize below cuts it off the name.
    l.serving = l.name.substr(bracket + 1);
    l.name.resize(bracket);
  }
  return l;
}
