#pragma once
#include <QList>
#include <QString>
#include <vector>

// One entry of a menu table: a command item, a separator or a pop-up with its items.
struct SMenuEntry {
  enum class EKind { kItem, kSeparator, kPopup };
  EKind kind = EKind::kItem;
  int command = 0;
  QString text;  // "&New\tCtrl+N": the part after the tab is the accelerator text
  bool grayed = false;
  std::vector<SMenuEntry> items;  // of a pop-up
};

struct SAccelerator {
  QString keys;  // QKeySequence text, "Ctrl+N"
  int command = 0;
};

// A toolbar slot: a command with its picture, or a gap (command 0).
struct SToolbarButton {
  int command = 0;
  QString picture;
};

// The declarative tables of res/menus, compiled in as ":/menus/<name>.tsv". They name
// commands and menu bars by their constants in res/command_ids.h; a row whose name is not
// one of them is left out.
namespace MenuTables {
// The pop-ups of menu bar `id` (IDR_MAINFRAME, IDR_VEKTYPE); empty when the table has no such menu.
std::vector<SMenuEntry> MenuBar(int id);
std::vector<SAccelerator> Accelerators();
std::vector<SToolbarButton> ToolbarButtons();

// Parsers of the table texts (exposed for the resources' own check).
std::vector<SMenuEntry> ParseMenuBar(const QString& table, int id);
// Every name the three tables give for a command or a menu bar, in table order.
QStringList CommandNamesUsed();
}  // namespace MenuTables
