#pragma once
#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

#include "app/ui/menu_table.h"
#include "base/ui/command_target.h"

class QAction;
class QMenu;
class QWidget;

// Owns one QAction per command number and routes each command along the chain of
// targets, the first that takes it winning. States come from the same chain.
class CCommandManager : public QObject {
  Q_OBJECT
 public:
  // The targets for the moment, in order (null entries are skipped).
  using ChainFn = std::function<std::vector<CCommandTarget*>()>;

  CCommandManager(QWidget* owner, ChainFn chain);

  // The command's action, made on first use with its prompt as status tip.
  QAction* Action(int id);
  bool HasAction(int id) const { return m_actions.contains(id); }

  // Offers the command to the chain; false when nobody took it.
  bool Execute(int id);
  // The state the chain gives; a command nobody owns is disabled.
  SCommandState Query(int id);

  void Update(int id);
  void UpdateAll();
  void UpdateMenu(QMenu* menu);

  // Shortcuts of the accelerator table on the owner window.
  void InstallAccelerators(const std::vector<SAccelerator>& table);
  // Builds a pop-up from its table entry; its items are refreshed before it opens.
  QMenu* BuildMenu(const SMenuEntry& popup, QWidget* parent);

 private:
  void Apply(QAction* action, const SCommandState& state);

  QWidget* m_owner;
  ChainFn m_chain;
  QHash<int, QAction*> m_actions;
};

// The action's text shown as a tool tip: the menu text without mnemonic,
// accelerator and trailing dots, or the prompt when no menu offers it.
QString ToolTipOf(const QString& menuText, const QString& prompt);
