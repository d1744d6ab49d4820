#pragma once
#include <QStatusBar>

#include "app/ui/lock_keys.h"

class QLabel;

// The status bar: a stretching message pane and the CAP, NUM and SCRL indicators.
class CStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit CStatusBar(QWidget* parent = nullptr);

  // Shows text in the message pane; the idle text when it is empty.
  void SetMessageText(const QString& text);
  QString MessageText() const;

  // Shows the lock states; an indicator's text is blank while its key is off.
  void SetLockKeys(const SLockKeys& keys);
  SLockKeys LockKeys() const { return m_keys; }
  // Asks the window system again, at most every few hundred milliseconds unless forced.
  // Where it cannot tell (Wayland has no way to ask) the indicators are hidden rather than
  // left showing states that may be wrong.
  void RefreshLockKeys(bool force = false);
  bool LockKeysShown() const { return m_lockKeysKnown; }
  QString IndicatorText(int id) const;

 private:
  QLabel* m_message;
  QLabel* m_caps;
  QLabel* m_num;
  QLabel* m_scroll;
  SLockKeys m_keys;
  qint64 m_lastQuery = -1;
  bool m_lockKeysKnown = true;
};
