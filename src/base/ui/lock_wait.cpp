/*
 * Turns the wait for a lock into a busy dialog with Cancel: the step handed to the lock returns
 * true to go on waiting and false to give up.
 */
#include "base/ui/lock_wait.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

CLockWait::CLockWait(QWidget* owner, const QString& file) : m_owner(owner), m_file(file) {}

CLockWait::~CLockWait() { delete m_dialog; }

LockWaitStep CLockWait::Step() {
  return [this](int waitedMs) { return Waited(waitedMs); };
}

bool CLockWait::Waited(int waitedMs) {
  if (waitedMs < kLockSpeakAfterMs) return true;
  if (m_dialog == nullptr) {
    // A busy bar: how long the other program takes nobody knows.
    m_dialog = new QProgressDialog(Text(IDS_LOCK_WAITING_LABEL).arg(m_file), Text(IDS_PRINT_CANCEL),
                                   0, 0, m_owner);
    m_dialog->setWindowTitle(Text(IDS_MAIN_TITLE));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->show();
  }
  // Cancel takes effect only while events run. They may also delete the owner and with it the
  // dialog, its child; the pointer is then null and the wait ends.
  QCoreApplication::processEvents();
  return m_dialog != nullptr && !m_dialog->wasCanceled();
}
