#pragma once
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "base/scoped_replacement.h"

class QWidget;

// One line of a pop-up menu: a command, or inert text when command is 0.
struct SPopupItem {
  QString text;
  int command = 0;
  bool checked = false;
};

// Where the menu goes relative to its point.
enum class EPopupPlace {
  kLeftTop,     // left edge and top at the point
  kRightTop,    // right edge at the point, top at it
  kCentredTop,  // horizontally centred on the point, top at it
};

// Opens a modal pop-up menu at pos (global coordinates) and returns the command chosen,
// 0 when it was closed without a choice.
int RunPopupMenu(QWidget* owner, const std::vector<SPopupItem>& items, QPoint pos,
                 EPopupPlace place);

// Tests answer the pop-up menus in place of the user (an empty function means the menus).
using PopupMenuHandler =
    std::function<int(const std::vector<SPopupItem>& items, QPoint pos, EPopupPlace place)>;

// The handler of the run; the session owns it.
struct SPopupMenuHooks {
  PopupMenuHandler handler;
};

// Answers the pop-up menus with handler while it lives; the one it replaced comes back after.
class CScopedPopupMenuHandler : public CScopedReplacement<PopupMenuHandler> {
 public:
  explicit CScopedPopupMenuHandler(PopupMenuHandler handler);
};
