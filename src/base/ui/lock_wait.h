#pragma once
// CLockWait: the wait for a folder's lock as the desktop shows it.
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include "base/folder_lock.h"

class QWidget;

// Once a writer has waited a second for another program's lock, a dialog says what it
// waits for, with Cancel; from then on the windows keep painting while it waits.
class CLockWait {
 public:
  CLockWait(QWidget* owner, const QString& file);
  ~CLockWait();
  CLockWait(const CLockWait&) = delete;
  CLockWait& operator=(const CLockWait&) = delete;

  // The step to give the lock; it lives as long as this.
  LockWaitStep Step();
  // The dialog once it shows, else null.
  QProgressDialog* Dialog() const { return m_dialog; }

 private:
  bool Waited(int waitedMs);

  QWidget* m_owner;
  QString m_file;
  QPointer<QProgressDialog> m_dialog;
};
