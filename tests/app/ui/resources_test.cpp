#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "app/ui/menu_table.h"
#include "base/command_names.h"
#include "base/mnemonics.h"
#include "res/command_ids.h"

TEST(Resources, PicturesAreCompiledIn) {
  QFile f(QStringLiteral(":/pictures/orvanel.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<svg"));
}

// The menu, accelerator and toolbar tables name their commands; each name must be one of
// res/command_ids.h, or its row would be left out.
TEST(Resources, EveryCommandNameOfTheMenuTablesResolves) {
  const QStringList names = MenuTables::CommandNamesUsed();
  EXPECT_GT(names.size(), 80);
  for (const QString& n : names) {
    EXPECT_TRUE(CommandIdOfName(n.toStdString()).has_value()) << n.toStdString();
  }
  EXPECT_TRUE(names.contains(QStringLiteral("IDR_MAINFRAME")));
  EXPECT_TRUE(names.contains(QStringLiteral("ID_CONTEXT_HELP")));
}

TEST(Resources, MenuTableRowsWithoutAKnownNameAreLeftOut) {
  const QString table = QStringLiteral(
      "MENU\tIDR_MAINFRAME\nPOPUP\t&File\nITEM\tID_FILE_NEW\t&New\nITEM\t57601\t&Open\n"
      "ITEM\tID_NO_SUCH\t&Other\nEND\nEND\nMENU\t3\nPOPUP\t&Edit\nEND\nEND\n");
  // Of the three ITEM rows under File, the number 57601 and the unknown name fall away; the second
  // MENU has a number for its name, so its Edit popup appears in neither result.
  const std::vector<SMenuEntry> bar = MenuTables::ParseMenuBar(table, IDR_MAINFRAME);
  ASSERT_EQ(bar.size(), 1u);
  ASSERT_EQ(bar[0].items.size(), 1u);
  EXPECT_EQ(bar[0].items[0].command, ID_FILE_NEW);
  EXPECT_EQ(bar[0].items[0].text, "&New");
  EXPECT_TRUE(MenuTables::ParseMenuBar(table, IDR_VEKTYPE).empty());
}

// Every menu title and every item has an Alt letter of its own within its menu, so that the
// whole menu bar can be worked from the keyboard (a grayed place holder needs none).
TEST(Resources, EveryMenuItemHasAMnemonicOfItsOwn) {
  std::function<void(const std::vector<SMenuEntry>&, const QString&)> check =
      [&check](const std::vector<SMenuEntry>& entries, const QString& where) {
        QString letters;
        for (const SMenuEntry& e : entries) {
          if (e.kind == SMenuEntry::EKind::kSeparator || e.grayed) continue;
          const QString text = e.text.section(QLatin1Char('\t'), 0, 0);
          const char letter = MnemonicLetter(text.toStdString());
          EXPECT_NE(letter, 0) << where.toStdString() << ": " << text.toStdString();
          if (letter == 0) continue;
          EXPECT_FALSE(letters.contains(QLatin1Char(letter)))
              << where.toStdString() << ": " << text.toStdString() << " repeats " << letter;
          letters += QLatin1Char(letter);
          if (e.kind == SMenuEntry::EKind::kPopup) check(e.items, where + " > " + text);
        }
      };
  for (int bar : {IDR_MAINFRAME, IDR_VEKTYPE}) {
    const std::vector<SMenuEntry> menus = MenuTables::MenuBar(bar);
    ASSERT_FALSE(menus.empty()) << bar;
    check(menus, QString::number(bar));
  }
}
