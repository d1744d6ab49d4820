/*
 * Opens a real popup menu with one inert line and one command, and inspects and closes it from a
 * timer while RunPopupMenu is still running.
 */
#include "base/ui/popup_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "res/command_ids.h"

namespace {

// Inert lines (titles, a sort value) read as plain text, not as greyed-out commands;
// closing the menu chooses nothing.
TEST(PopupMenu, InertLinesAreDrawnAsPlainText) {
  QWidget owner;
  owner.show();
  bool seen = false;
  // Queued before the call because the callback can only run in the menu's event loop; seen proves
  // that it did.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    seen = true;
    const QPalette& p = menu->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
              p.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText),
              p.color(QPalette::Active, QPalette::ButtonText));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    menu->close();
  });
  // Id 0 makes a line inert, and 0 is also the result when nothing is chosen.
  const int chosen = RunPopupMenu(&owner, {{"Sodium:", 0}, {"Energy", ID_SORT_FIRST}},
                                  QPoint(10, 10), EPopupPlace::kLeftTop);
  EXPECT_TRUE(seen);
  EXPECT_EQ(chosen, 0);
}

}  // namespace
