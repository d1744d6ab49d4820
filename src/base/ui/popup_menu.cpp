#include "base/ui/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QPalette>

#include "base/session_parts.h"

namespace {
PopupMenuHandler& Handler() { return SessionPart<SPopupMenuHooks>().handler; }
}  // namespace

CScopedPopupMenuHandler::CScopedPopupMenuHandler(PopupMenuHandler handler)
    : CScopedReplacement(Handler(), std::move(handler)) {}

int RunPopupMenu(QWidget* owner, const std::vector<SPopupItem>& items, QPoint pos,
                 EPopupPlace place) {
  if (Handler()) return Handler()(items, pos, place);
  QMenu menu(owner);
  // Inert lines are titles and values to be read (a sort value, "Find food lowest in:"):
  // they are drawn as plain text, not greyed out like unavailable commands.
  QPalette palette = menu.palette();
  for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  }
  menu.setPalette(palette);
  for (const SPopupItem& item : items) {
    QAction* a = menu.addAction(item.text);
    a->setData(item.command);
    a->setEnabled(item.command != 0);
    if (item.checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
  }
  const QSize size = menu.sizeHint();
  if (place == EPopupPlace::kRightTop) pos.rx() -= size.width();
  if (place == EPopupPlace::kCentredTop) pos.rx() -= size.width() / 2;
  const QAction* chosen = menu.exec(pos);
  return chosen != nullptr ? chosen->data().toInt() : 0;
}
