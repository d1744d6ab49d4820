#pragma once
#include <QString>
#include <cstddef>
#include <span>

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

// One row of a target's command table: the command (or every command `takes` answers for),
// what carries it out and, beside it, what sets its item's state (none: enabled).
template <class T>
struct SCommandRow {
  using Takes = bool (*)(int id);
  using Run = void (*)(T& target, int id);
  using Update = void (*)(T& target, int id, SCommandState& state);

  constexpr SCommandRow(int command, Run run, Update update = nullptr)
      : id(command), run(run), update(update) {}
  constexpr SCommandRow(Takes takes, Run run, Update update = nullptr)
      : takes(takes), run(run), update(update) {}

  bool Matches(int command) const { return takes != nullptr ? takes(command) : command == id; }

  int id = 0;
  Takes takes = nullptr;
  Run run;
  Update update;
};

// A target's commands, one row each: its OnCommand and OnUpdateCommand both read them,
// so a command's handler and its state never part.
template <class T>
class CCommandTable {
 public:
  template <size_t N>
  constexpr CCommandTable(const SCommandRow<T> (&rows)[N]) : m_rows(rows) {}

  std::span<const SCommandRow<T>> Rows() const { return m_rows; }
  bool Takes(int id) const { return Find(id) != nullptr; }

  // Carries the command out on target; false when no row takes it.
  bool Run(T& target, int id) const {
    const SCommandRow<T>* row = Find(id);
    if (row == nullptr) return false;
    row->run(target, id);
    return true;
  }
  // Sets the command's state for target; false when no row takes it.
  bool Update(T& target, int id, SCommandState* state) const {
    const SCommandRow<T>* row = Find(id);
    if (row == nullptr) return false;
    if (row->update != nullptr) row->update(target, id, *state);
    return true;
  }

 private:
  const SCommandRow<T>* Find(int id) const {
    for (const SCommandRow<T>& row : m_rows) {
      if (row.Matches(id)) return &row;
    }
    return nullptr;
  }

  std::span<const SCommandRow<T>> m_rows;
};
