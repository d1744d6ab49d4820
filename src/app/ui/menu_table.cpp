/*
 * Turns tab-separated resource text into menu, accelerator and toolbar entries. Each public reader
 * takes the table through ReadResource and Rows, then matches rows by their first field. Names
 * become ids through Command, whose 0 means unknown and makes the parsers leave the row out. Menus
 * nest, so ParseItems calls itself with a row position shared by all levels.
 */
#include "app/ui/menu_table.h"

#include <QFile>
#include <QStringList>

#include "base/command_names.h"

namespace {

// A resource that does not open gives an empty text, so Rows finds no rows and the readers return
// empty lists.
QString ReadResource(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Non-comment lines split at tabs.
QList<QStringList> Rows(const QString& table) {
  QList<QStringList> rows;
  for (QString line : table.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Skipping empty lines also guarantees that a row has at least one field, which the callers
    // rely on when they read r[0] unchecked.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    rows.append(line.split(QLatin1Char('\t')));
  }
  return rows;
}

// The command a table names; 0 for a name res/command_ids.h does not define.
int Command(const QString& name) { return CommandIdOfName(name.toStdString()).value_or(0); }

// A real tab would split the field, so the tables spell the one before the accelerator text as a
// backslash and a t.
QString Unescape(QString s) { return s.replace(QStringLiteral("\\t"), QStringLiteral("\t")); }

// Reads entries up to the matching END; `pos` is left after it.
std::vector<SMenuEntry> ParseItems(const QList<QStringList>& rows, qsizetype* pos) {
  std::vector<SMenuEntry> items;
  while (*pos < rows.size()) {
    const QStringList& r = rows[(*pos)++];
    const QString& kind = r[0];
    if (kind == QLatin1String("END")) break;
    SMenuEntry e;
    if (kind == QLatin1String("SEPARATOR")) {
      e.kind = SMenuEntry::EKind::kSeparator;
    } else if (kind == QLatin1String("POPUP") && r.size() >= 2) {
      e.kind = SMenuEntry::EKind::kPopup;
      e.text = Unescape(r[1]);
      // The inner call consumes rows through the pop-up's own END, so this loop goes on with the
      // entry after it. For POPUP, ITEM, END, ITEM, END the second ITEM belongs to the outer list.
      e.items = ParseItems(rows, pos);
    } else if (kind == QLatin1String("ITEM") && r.size() >= 3 && Command(r[1]) != 0) {
      e.command = Command(r[1]);
      e.text = Unescape(r[2]);
      e.grayed = r.size() >= 4 && r[3].contains(QLatin1String("grayed"));
    } else {
      continue;
    }
    items.push_back(std::move(e));
  }
  return items;
}

}  // namespace

namespace MenuTables {

std::vector<SMenuEntry> ParseMenuBar(const QString& table, int id) {
  const QList<QStringList> rows = Rows(table);
  qsizetype pos = 0;
  while (pos < rows.size()) {
    const QStringList& r = rows[pos++];
    if (r[0] == QLatin1String("MENU") && r.size() >= 2) {
      // Parsed even when the id is not the wanted one, because that moves pos past this menu's END
      // to the next MENU row.
      std::vector<SMenuEntry> bar = ParseItems(rows, &pos);
      if (Command(r[1]) == id) return bar;
    }
  }
  return {};
}

std::vector<SMenuEntry> MenuBar(int id) {
  return ParseMenuBar(ReadResource(QStringLiteral(":/menus/menus.tsv")), id);
}

std::vector<SAccelerator> Accelerators() {
  std::vector<SAccelerator> out;
  for (const QStringList& r : Rows(ReadResource(QStringLiteral(":/menus/accelerators.tsv")))) {
    if (r.size() >= 2 && Command(r[1]) != 0) out.push_back({r[0], Command(r[1])});
  }
  return out;
}

std::vector<SToolbarButton> ToolbarButtons() {
  std::vector<SToolbarButton> out;
  for (const QStringList& r : Rows(ReadResource(QStringLiteral(":/menus/toolbar.tsv")))) {
    if (r[0] == QLatin1String("-")) {
      // A default entry has command 0 and so stands for a gap; an unknown name must not be added
      // below, or it would show as one.
      out.push_back({});
    } else if (r.size() >= 2 && Command(r[0]) != 0) {
      out.push_back({Command(r[0]), r[1]});
    }
  }
  return out;
}

QStringList CommandNamesUsed() {
  QStringList names;
  for (const QStringList& r : Rows(ReadResource(QStringLiteral(":/menus/menus.tsv")))) {
    // Names are collected without resolving them, so those the parsers drop still appear. A POPUP
    // row is passed over because its second field is display text.
    if ((r[0] == QLatin1String("MENU") || r[0] == QLatin1String("ITEM")) && r.size() >= 2)
      names << r[1];
  }
  for (const QStringList& r : Rows(ReadResource(QStringLiteral(":/menus/accelerators.tsv")))) {
    if (r.size() >= 2) names << r[1];
  }
  for (const QStringList& r : Rows(ReadResource(QStringLiteral(":/menus/toolbar.tsv")))) {
    if (r[0] != QLatin1String("-")) names << r[0];
  }
  return names;
}

}  // namespace MenuTables
