/*
 * Gives each command number one shared QAction and sends menu clicks and accelerators alike to
 * Execute, which offers the command to a chain of targets. The chain is fetched anew for each
 * call, so routing follows whatever targets are current. Query asks the same chain for a command's
 * state, and Apply puts the answer on the action. States are refreshed after a command was taken
 * and before a pop-up opens.
 */
#include "app/ui/command_manager.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>

#include "app/ui/help_window.h"
#include "base/ui/string_text.h"
#include "res/command_ids.h"

CCommandManager::CCommandManager(QWidget* owner, ChainFn chain)
    : QObject(owner), m_owner(owner), m_chain(std::move(chain)) {}

QAction* CCommandManager::Action(int id) {
  // Returning the same action for a number means that one Apply updates every menu that shows it.
  if (QAction* a = m_actions.value(id)) return a;
  auto* a = new QAction(m_owner);
  a->setData(id);
  const QString prompt = Text(id);
  a->setStatusTip(prompt);
  // With no menu text yet the tip is the prompt; BuildMenu replaces it once the item's text is
  // known.
  a->setToolTip(ToolTipOf(QString(), prompt));
  a->setWhatsThis(WhatsThisText(QString::number(id)));
  // Qt would append a shortcut of its own; the accelerator text is part of the menu text.
  a->setShortcutVisibleInContextMenu(false);
  connect(a, &QAction::triggered, this, [this, id] { Execute(id); });
  m_actions.insert(id, a);
  return a;
}

bool CCommandManager::Execute(int id) {
  for (CCommandTarget* t : m_chain()) {
    if (t != nullptr && t->OnCommand(id)) {
      // A command may change the state of others, so all actions are refreshed, not just its own.
      UpdateAll();
      return true;
    }
  }
  return false;
}

SCommandState CCommandManager::Query(int id) {
  SCommandState state;
  for (CCommandTarget* t : m_chain()) {
    if (t != nullptr && t->OnUpdateCommand(id, &state)) {
      state.handled = true;
      return state;
    }
  }
  // No target claimed the command, so it is disabled and handled is not set.
  state.enabled = false;
  return state;
}

void CCommandManager::Apply(QAction* action, const SCommandState& state) {
  action->setEnabled(state.enabled);
  if (!state.text.isEmpty()) {
    // A target supplies text without the accelerator, so the part after the tab is carried over:
    // "&Undo\tCtrl+Z" with the new text "&Redo" becomes "&Redo\tCtrl+Z".
    const QString keys = action->text().section(QLatin1Char('\t'), 1);
    action->setText(keys.isEmpty() ? state.text : state.text + QLatin1Char('\t') + keys);
  }
  // As in classic menus an item that is not checked shows no mark at all, not an empty box.
  action->setCheckable(state.checked);
  // Must follow setCheckable, because Qt checks only checkable actions.
  action->setChecked(state.checked);
}

void CCommandManager::Update(int id) {
  if (QAction* a = m_actions.value(id)) Apply(a, Query(id));
}

void CCommandManager::UpdateAll() {
  // Targets must not cause a new action to be made while answering here: an insert could rehash
  // the table under the iterator.
  for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
    Apply(it.value(), Query(it.key()));
}

void CCommandManager::UpdateMenu(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || a->menu() != nullptr) continue;
    const int id = a->data().toInt();
    // Skips actions that others put into the menu, even if their data happens to equal a command
    // number.
    if (m_actions.value(id) == a) Apply(a, Query(id));
  }
}

void CCommandManager::InstallAccelerators(const std::vector<SAccelerator>& table) {
  for (const SAccelerator& acc : table) {
    auto* s = new QShortcut(QKeySequence(acc.keys), m_owner);
    s->setContext(Qt::WindowShortcut);
    // Copied, since the table may be gone by the time the key is pressed.
    const int id = acc.command;
    // A command whose item is disabled is ignored, as its menu item would be.
    connect(s, &QShortcut::activated, this, [this, id] {
      // The state is asked for at the key press, as the action may be out of date or may not exist
      // for this command.
      const SCommandState st = Query(id);
      if (st.handled && st.enabled) Execute(id);
    });
  }
}

QMenu* CCommandManager::BuildMenu(const SMenuEntry& popup, QWidget* parent) {
  auto* menu = new QMenu(popup.text, parent);
  menu->setToolTipsVisible(false);
  for (const SMenuEntry& e : popup.items) {
    switch (e.kind) {
      case SMenuEntry::EKind::kSeparator:
        menu->addSeparator();
        break;
      case SMenuEntry::EKind::kPopup:
        // Nested pop-ups are built by recursion, and each refreshes its own items when it opens.
        menu->addMenu(BuildMenu(e, menu));
        break;
      case SMenuEntry::EKind::kItem: {
        QAction* a = Action(e.command);
        a->setText(e.text);
        a->setToolTip(ToolTipOf(e.text, a->statusTip()));
        menu->addAction(a);
        // The recently-used files follow their placeholder item.
        if (e.command == ID_FILE_MRU_FILE1) {
          for (int id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE4; ++id) {
            QAction* mru = Action(id);
            // Hidden and without text at first; just the placeholder shows when the menu is built.
            mru->setVisible(false);
            menu->addAction(mru);
          }
        }
        break;
      }
    }
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
  return menu;
}

QString ToolTipOf(const QString& menuText, const QString& prompt) {
  if (menuText.isEmpty()) return prompt;
  QString t = menuText.section(QLatin1Char('\t'), 0, 0);
  // Drops an ampersand unless another follows, so "&Open...\tCtrl+O" ends as "Open" and "A && B"
  // keeps one ampersand.
  t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  t = t.trimmed();
  while (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // Trims again for texts with a space before the dots, such as "Print ...".
  return t.trimmed();
}
