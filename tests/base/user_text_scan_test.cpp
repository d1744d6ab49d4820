// Texts the user sees come from the string table. This scan reads the sources and fails on
// a string literal with words in it handed to a function that shows text: message boxes,
// window titles, tooltips, labels, drawn text, the command-line tool's output and errors.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SToken {
  enum EKind { kWord, kLiteral, kPunct } kind;
  std::string text;  // a literal's body without its quotes
  int line;
};

// Splits C++ source into words, string literals and single punctuation characters,
// dropping comments, character literals and preprocessor lines.
std::vector<SToken> Tokenize(const std::string& src) {
  std::vector<SToken> out;
  int line = 1;
  size_t i = 0;
  bool lineStart = true;
  while (i < src.size()) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
      lineStart = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {  // a directive, with its continuation lines
      while (i < src.size() && !(src[i] == '\n' && src[i - 1] != '\\')) {
        if (src[i] == '\n') ++line;
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (src.compare(i, 2, "/*") == 0) {
      const size_t end = src.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? src.size() : end + 2;
      for (; i < stop; ++i) line += src[i] == '\n';
    } else if (src.compare(i, 2, "R\"") == 0) {
      const size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      const int at = line;
      const size_t stop = end == std::string::npos ? src.size() : end + close.size();
      std::string body = src.substr(open + 1, end - open - 1);
      for (; i < stop; ++i) line += src[i] == '\n';
      out.push_back({SToken::kLiteral, body, at});
    } else if (c == '"' || c == '\'') {
      std::string body;
      for (++i; i < src.size() && src[i] != c; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) body += src[i++];
        body += src[i];
      }
      ++i;
      if (c == '"') out.push_back({SToken::kLiteral, body, line});
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      size_t j = i;
      while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
        ++j;
      out.push_back({SToken::kWord, src.substr(i, j - i), line});
      i = j;
    } else {
      out.push_back({SToken::kPunct, std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

// True when a literal reads as words to a user. Format pieces are not: escapes, printf and
// %1 placeholders, JSON keys, comma-separated lower-case CSV headings or row kinds, and
// a command-line option's name.
bool HasWords(const std::string& literal) {
  static const std::regex kFormat(
      R"(\\"[a-z_]+\\"|\\.|%[-+#0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z|j|t|L)?[diouxXeEfgGcspn%]|%[0-9])");
  static const std::regex kCsv(R"([a-z0-9_,]*)");
  static const std::regex kWord(R"([A-Za-z]{2,})");
  static const std::regex kOptionName(R"(--?[a-z][a-z0-9-]*)");
  if (std::regex_match(literal, kOptionName)) return false;
  const std::string rest = std::regex_replace(literal, kFormat, "");
  if (std::regex_match(rest, kCsv)) return false;
  return std::regex_search(rest, kWord);
}

// Functions whose arguments are shown to the user. The first argument of a property
// setter or of a command-line option is a name, not a text.
const std::set<std::string> kSinks = {"ShowMessage",
                                      "setWindowTitle",
                                      "setToolTip",
                                      "setStatusTip",
                                      "setWhatsThis",
                                      "setText",
                                      "setPlaceholderText",
                                      "setTitle",
                                      "addAction",
                                      "addMenu",
                                      "tr",
                                      "drawText",
                                      "DrawText",
                                      "DrawTextRight",
                                      "UsageError",
                                      "DataError",
                                      "printf",
                                      "fprintf",
                                      "puts",
                                      "fputs",
                                      "footer",
                                      "SetExamples"};
const std::set<std::string> kStreams = {"cout", "cerr", "clog"};
const std::set<std::string> kPropertySinks = {"SetProperty", "add_subcommand", "add_option",
                                              "add_flag", "set_version_flag"};

// "file:line: literal" for every literal with words inside a sink's argument list.
std::vector<std::string> ScanFile(const fs::path& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::vector<SToken> t = Tokenize(ss.str());
  std::vector<std::string> found;
  std::set<size_t> reported;  // a literal inside nested sinks counts once
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].kind != SToken::kWord) continue;
    const bool sink = kSinks.count(t[i].text) > 0, property = kPropertySinks.count(t[i].text) > 0;
    // A stream's output runs to the end of its statement.
    const bool stream = kStreams.count(t[i].text) > 0 && t[i + 1].text == "<";
    if (!stream && (!(sink || property) || t[i + 1].text != "(")) continue;
    int depth = stream ? 1 : 0;
    bool pastFirst = sink || stream;
    for (size_t j = i + 1; j < t.size(); ++j) {
      if (t[j].kind == SToken::kPunct) {
        if (t[j].text == "(") ++depth;
        if (t[j].text == ")" && --depth == 0) break;
        if (t[j].text == ";" && depth == 1) break;
        if (t[j].text == "," && depth == 1) pastFirst = true;
      } else if (t[j].kind == SToken::kLiteral && pastFirst && HasWords(t[j].text) &&
                 reported.insert(j).second) {
        found.push_back(name + ":" + std::to_string(t[j].line) + ": \"" + t[j].text + "\"");
      }
    }
  }
  return found;
}

std::vector<std::string> ScanSource(const std::string& text) {
  const fs::path p = fs::temp_directory_path() / "orvanel_scan_case.cpp";
  std::ofstream(p, std::ios::binary) << text;
  auto found = ScanFile(p, "case");
  fs::remove(p);
  return found;
}

}  // namespace

TEST(UserTextScan, FlagsWordsInSinksOnly) {
  struct SCase {
    const char* source;
    size_t hits;
  } cases[] = {
      {"ShowMessage(this, QStringLiteral(\"Meal is empty!\"));", 1},
      {"w->setWindowTitle(tr(\"Help\"));", 1},
      {"return UsageError(\"option --\" + name + \" needs a value\");", 2},
      {"std::fprintf(stderr, \"orvanel-cli: %s\\n\", t.c_str());", 1},
      {"std::printf(\"  Total: %s; energy from fat %u%%\\n\", a, b);", 1},
      {"c.DrawText(x, y,\n  \"File name: \" + title);", 1},
      {"c.DrawText(x, y, \"%1 minutes\");", 1},
      {"std::cerr << \"orvanel-cli: \" << text << \"\\nRun with --help.\\n\";", 2},
      {"sub->add_option(\"--grams\", o->grams, \"the amount in grams\");", 1},
      {"UsageError(FormatString(IDS_X, {\"--amount\", n}));", 0},
      {"app.add_subcommand(\"show\", StringOrEmpty(IDS_CLI_SHOW_HELP));", 0},
      {"std::cerr << Text(IDS_X) << \"\\n\"; f(\"not shown\");", 0},
      {"g->SetProperty(kLegendText, QString::fromLatin1(\"You\"));", 1},
      // Not texts: ids, format pieces, property names, comments, other functions.
      {"ShowMessage(this, Text(IDS_MEAL_EMPTY));", 0},
      {"std::printf(\"%s: %s\\n\", Text(IDS_X).c_str(), m.c_str());", 0},
      {"std::printf(\"{\\\"foods\\\": [\");", 0},
      {"std::printf(\"kind,file,%s,fat_percent\\n\", h);", 0},
      {"std::printf(\"day,%s,%s,\\n\", a, b);", 0},
      {"g->SetProperty(\"GraphTitle\", title);", 0},
      {"// ShowMessage(this, QStringLiteral(\"Meal is empty!\"));", 0},
      {"/* setToolTip(\"Tip\") */ x = 1;", 0},
      {"QIcon(QStringLiteral(\":/pictures/orvanel.svg\"));", 0},
      {"setWindowTitle(QStringLiteral(\"%1 - %2\").arg(a, b));", 0},
  };
  for (const SCase& c : cases) EXPECT_EQ(ScanSource(c.source).size(), c.hits) << c.source;
  EXPECT_EQ(ScanSource("x;\n\nShowMessage(p,\n \"No entry found!\");"),
            std::vector<std::string>{"case:4: \"No entry found!\""});
}

TEST(UserTextScan, SourcesShowNoLiteralTexts) {
  const fs::path root = fs::path(ORVANEL_SOURCE_DIR) / "src";
  std::vector<std::string> found;
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    for (auto& f : ScanFile(e.path(), fs::relative(e.path(), root).string()))
      found.push_back(std::move(f));
  }
  EXPECT_GT(files, 50u);
  std::string list;
  for (const auto& f : found) list += f + "\n";
  EXPECT_TRUE(found.empty()) << "texts to move into res/strings:\n" << list;
}
