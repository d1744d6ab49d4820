/*
 * Turns the tab-separated text of a dialog layout into an SDialogTemplate, using only the standard
 * library and no widgets. ParseDialogTemplate goes through the text line by line, splits what is
 * not blank or a comment into columns, and has the small helpers turn those into numbers, texts,
 * kinds and flag bits. The DIALOG header has to come first; the lines after it become controls in
 * file order. Parsing stops at the first malformed line and returns nothing, so a caller never
 * gets half a layout.
 */
#include "dialog/dialog_template.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace {

// The value is a plain uint32_t so that one struct serves both tables: an enumerator's number for
// a kind, a bit for a flag.
struct SName {
  const char* name;
  uint32_t value;
};

constexpr SName kKinds[] = {
    {"label", static_cast<uint32_t>(EDialogControlKind::kLabel)},
    {"edit", static_cast<uint32_t>(EDialogControlKind::kEdit)},
    {"button", static_cast<uint32_t>(EDialogControlKind::kButton)},
    {"defbutton", static_cast<uint32_t>(EDialogControlKind::kDefButton)},
    {"radio", static_cast<uint32_t>(EDialogControlKind::kRadio)},
    {"checkbox", static_cast<uint32_t>(EDialogControlKind::kCheckbox)},
    {"group", static_cast<uint32_t>(EDialogControlKind::kGroup)},
    {"list", static_cast<uint32_t>(EDialogControlKind::kList)},
    {"combo", static_cast<uint32_t>(EDialogControlKind::kCombo)},
    {"spin", static_cast<uint32_t>(EDialogControlKind::kSpin)},
    {"graph", static_cast<uint32_t>(EDialogControlKind::kGraph)},
    {"button3d", static_cast<uint32_t>(EDialogControlKind::kButton3D)},
    {"picture", static_cast<uint32_t>(EDialogControlKind::kPicture)},
    {"frame", static_cast<uint32_t>(EDialogControlKind::kFrame)},
};

// ParseFlags ORs these values together, so each needs a bit of its own. "group" is also a kind,
// but the two tables are searched separately.
constexpr SName kFlags[] = {
    {"group", kFlagGroup},       {"hidden", kFlagHidden},       {"disabled", kFlagDisabled},
    {"readonly", kFlagReadOnly}, {"multiline", kFlagMultiline}, {"center", kFlagCenter},
    {"right", kFlagRight},       {"sunken", kFlagSunken},       {"notab", kFlagNoTab},
    {"vscroll", kFlagVScroll},   {"sort", kFlagSort},
};

// Empty columns are kept so that positions stay fixed: two tabs in a row give an empty column
// between them. There is always at least one column, so the parser may read col[0] unchecked.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

// One pass from left to right, so an escaped backslash cannot start another escape: \\n becomes a
// backslash and the letter n, not a line break. An unknown escape or a final lone backslash stays
// as written.
std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[i + 1];
      if (c == 'n' || c == 't' || c == '\\') {
        out += c == 'n' ? '\n' : c == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The whole column must be the number: "12" passes, while "12x", " 12", "+12" and a value too
// large for int fail. After a failure *value may still have changed ("12x" stores 12).
bool ParseInt(const std::string& s, int* value) {
  const char* first = s.data();
  const char* last = first + s.size();
  auto [ptr, ec] = std::from_chars(first, last, *value);
  return ec == std::errc() && ptr == last && !s.empty();
}

bool ParseFlags(const std::string& s, uint32_t* flags, std::string* bad) {
  *flags = 0;
  size_t start = 0;
  // The <= lets an empty column make one pass with an empty name, which is skipped, so it means no
  // flags. After the last name start is size + 1, which ends the loop.
  while (start <= s.size()) {
    size_t comma = s.find(',', start);
    if (comma == std::string::npos) comma = s.size();
    std::string name = s.substr(start, comma - start);
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) {
      bool found = false;
      for (const SName& f : kFlags) {
        if (name == f.name) {
          *flags |= f.value;
          found = true;
        }
      }
      if (!found) {
        *bad = name;
        return false;
      }
    }
    start = comma + 1;
  }
  return true;
}

}  // namespace

// The pointer leads into controls, so it holds only while that vector is unchanged.
const SDialogControl* SDialogTemplate::Find(int id) const {
  for (const SDialogControl& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::optional<EDialogControlKind> DialogControlKindFromName(const std::string& name) {
  for (const SName& k : kKinds)
    if (name == k.name) return static_cast<EDialogControlKind>(k.value);
  return std::nullopt;
}

std::optional<SDialogTemplate> ParseDialogTemplate(const std::string& text, std::string* error) {
  SDialogTemplate t;
  bool haveHeader = false;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  // lineNo is captured by reference and also counts blank and comment lines, so the message gives
  // the line number an editor shows.
  auto fail = [&](const std::string& why) -> std::optional<SDialogTemplate> {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comments, among them the heading that names the dialog, are for a reader only.
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> col = SplitTabs(line);
    if (!haveHeader) {
      if (col[0] != "DIALOG") return fail("the first line must be DIALOG");
      if (col.size() != 6) return fail("DIALOG needs caption, font, size, width, height");
      t.caption = Unescape(col[1]);
      t.fontFamily = col[2];
      if (!ParseInt(col[3], &t.pointSize) || t.pointSize <= 0) return fail("bad point size");
      if (!ParseInt(col[4], &t.width) || !ParseInt(col[5], &t.height) || t.width <= 0 ||
          t.height <= 0)
        return fail("bad dialog size");
      haveHeader = true;
      continue;
    }
    if (col.size() < 7 || col.size() > 8) return fail("a control needs 7 or 8 columns");
    SDialogControl c;
    const auto kind = DialogControlKindFromName(col[0]);
    if (!kind) return fail("unknown kind \"" + col[0] + "\"");
    c.kind = *kind;
    if (!ParseInt(col[1], &c.id)) return fail("bad id");
    c.text = Unescape(col[2]);
    if (!ParseInt(col[3], &c.x) || !ParseInt(col[4], &c.y) || !ParseInt(col[5], &c.w) ||
        !ParseInt(col[6], &c.h))
      return fail("bad place or size");
    if (c.w < 0 || c.h < 0) return fail("negative size");
    std::string bad;
    if (col.size() == 8 && !ParseFlags(col[7], &c.flags, &bad))
      return fail("unknown flag \"" + bad + "\"");
    t.controls.push_back(std::move(c));
  }
  // Reached when the text has nothing but blank lines and comments; no single line is to blame, so
  // the message carries no number.
  if (!haveHeader) {
    if (error) *error = "no DIALOG line";
    return std::nullopt;
  }
  return t;
}
