/*
 * Runs a popup menu at a screen position and returns the chosen item's command, or 0 when it is
 * dismissed. A handler that has been set answers in the menu's place.
 */
#include "planner/ui/popup_menu.h"

#include <QAction>
#include <QMenu>

namespace {
PopupMenuHandler& Handler() {
  static PopupMenuHandler handler;
  return handler;
}
}  // namespace

void SetPopupMenuHandler(PopupMenuHandler handler) { Handler() = std::move(handler); }

int RunPopupMenu(QWidget* owner, const std::vector<SPopupItem>& items, QPoint pos,
                 EPopupPlace place) {
  if (Handler()) return Handler()(items, pos, place);
  QMenu menu(owner);
  for (const SPopupItem& item : items) {
    QAction* a = menu.addAction(item.text);
    a->setData(item.command);
    // Command 0 cannot be chosen, so a result of 0 means no choice.
    a->setEnabled(item.command != 0);
    if (item.checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
  }
  const QSize size = menu.sizeHint();
  // At x 300 a width of 120 starts the menu at 180.
  if (place == EPopupPlace::kRightTop) pos.rx() -= size.width();
  if (place == EPopupPlace::kCentredTop) pos.rx() -= size.width() / 2;
  const QAction* chosen = menu.exec(pos);
  return chosen != nullptr ? chosen->data().toInt() : 0;
}
