#pragma once
#include <QString>

// State of a command's menu item or button, filled by the update chain.
struct SCommandState {
  bool handled = false;  // some target answered
  bool enabled = true;
  bool checked = false;
  bool checkable = false;
  QString text;  // the item's text, the accelerator text kept; empty: the menu's own
};

// Anything a command can be routed to: the active day view, its document, its child
// frame, the main frame and the application, in that order; the first that takes it wins.
class CCommandTarget {
 public:
  virtual ~CCommandTarget() = default;
  // True when this target carried the command out.
  virtual bool OnCommand(int id) {
    (void)id;
    return false;
  }
  // True when this target owns the command and set its state.
  virtual bool OnUpdateCommand(int id, SCommandState* state) {
    (void)id;
    (void)state;
    return false;
  }
};
