#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A dialog layout as data: res/dialogs/<id>.tsv, one tab-separated line each.
//
//   DIALOG <TAB> caption <TAB> font family <TAB> point size <TAB> width <TAB> height
//   kind <TAB> id <TAB> text <TAB> x <TAB> y <TAB> w <TAB> h <TAB> flags
//
// The DIALOG line comes first; then one line per control, in tab order. Places and sizes
// are dialog units (a quarter of the font's average character width across, an eighth of
// its height down). Blank lines and comment lines, starting with '#', are ignored; a
// trailing carriage return is dropped. The flags column may be missing or empty.
//
// Each file in res/dialogs/ opens with a comment that names its dialog for a reader: its
// number, then the dialog and the class that shows it:
//
//   # 113 Body mass index (CBmiDlg)
//
// Texts take the escapes \n, \t and \\. '&' marks the mnemonic letter ("&&" is a plain
// ampersand). The text of a graph is its title; the text of a picture, and of a button3d
// whose text starts with ":/", is the picture's resource path.
//
// Kinds: label, edit, button, defbutton, radio, checkbox, group, list, combo, spin, graph,
// button3d, picture, frame.
// Flags, comma-separated:
//   group      starts a radio group (radio buttons up to the next "group" are exclusive)
//   hidden, disabled
//   readonly   edit that cannot be changed
//   multiline  edit of several lines; label that wraps its text
//   center, right   text alignment
//   sunken     frame or label drawn sunken
//   notab      the control is skipped by Tab
//   vscroll    list or multiline edit with a vertical scroll bar
//   sort       list or combo sorted by text

enum class EDialogControlKind {
  kLabel,
  kEdit,
  kButton,
  kDefButton,
  kRadio,
  kCheckbox,
  kGroup,
  kList,
  kCombo,
  kSpin,
  kGraph,
  kButton3D,
  kPicture,
  kFrame,
};

enum EDialogControlFlag : uint32_t {
  kFlagGroup = 1u << 0,
  kFlagHidden = 1u << 1,
  kFlagDisabled = 1u << 2,
  kFlagReadOnly = 1u << 3,
  kFlagMultiline = 1u << 4,
  kFlagCenter = 1u << 5,
  kFlagRight = 1u << 6,
  kFlagSunken = 1u << 7,
  kFlagNoTab = 1u << 8,
  kFlagVScroll = 1u << 9,
  kFlagSort = 1u << 10,
};

struct SDialogControl {
  EDialogControlKind kind = EDialogControlKind::kLabel;
  int id = -1;
  std::string text;
  int x = 0, y = 0, w = 0, h = 0;
  uint32_t flags = 0;

  bool Has(EDialogControlFlag f) const { return (flags & f) != 0; }
};

struct SDialogTemplate {
  std::string caption;
  std::string fontFamily;
  int pointSize = 8;
  int width = 0, height = 0;
  std::vector<SDialogControl> controls;

  // The first control with this id, or null (-1 names many labels, so it finds the first).
  const SDialogControl* Find(int id) const;
};

// Parses a template. On a malformed line returns nothing and, when error is given, says
// which line and why.
std::optional<SDialogTemplate> ParseDialogTemplate(const std::string& text,
                                                   std::string* error = nullptr);

// The kind's name in the file ("label", "spin", ...); nothing for an unknown name.
std::optional<EDialogControlKind> DialogControlKindFromName(const std::string& name);
