#pragma once
// CDeferredExit: a termination request carried out only where the program's own event loop
// runs, never inside a dialog's.
#include <QObject>
#include <QTimer>
#include <functional>

// A request to end the run (a signal, for one) may come while a modal dialog, a progress
// dialog or a menu runs an event loop of its own; ending there would delete windows that
// loop still uses. So the request waits: each such loop is closed as by Cancel (a progress
// dialog is cancelled, a dialog rejected, a menu closed), and once every one has returned and
// the program's own loop is about to wait again, the exit runs, asking its questions as
// File > Exit does. A request while the exit runs is one request.
class CDeferredExit : public QObject {
  Q_OBJECT
 public:
  // exit carries the request out; baseLoopLevel is the level of the program's own event
  // loop (QApplication::exec is 1).
  explicit CDeferredExit(std::function<void()> exit, int baseLoopLevel = 1,
                         QObject* parent = nullptr);

  void Request();
  bool Pending() const { return m_pending; }

 private:
  // True when nothing but the program's own loop is running.
  bool AtBaseLoop() const;
  // Closes the innermost modal dialog or menu, as by Cancel.
  void CloseInnermost();
  void ExitIfAtBaseLoop();

  std::function<void()> m_exit;
  int m_baseLoopLevel;
  bool m_pending = false;
  bool m_exiting = false;
  bool m_exitQueued = false;
  QTimer m_closer;
};
