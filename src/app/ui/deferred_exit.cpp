#include "app/ui/deferred_exit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

namespace {

// How often the waiting request closes what has opened meanwhile.
constexpr int kCloseEveryMs = 20;

}  // namespace

CDeferredExit::CDeferredExit(std::function<void()> exit, int baseLoopLevel, QObject* parent)
    : QObject(parent), m_exit(std::move(exit)), m_baseLoopLevel(baseLoopLevel) {
  m_closer.setInterval(kCloseEveryMs);
  connect(&m_closer, &QTimer::timeout, this, &CDeferredExit::CloseInnermost);
  // The program's own loop goes idle only once every nested one has returned; a nested
  // processEvents never waits, so it never gets here.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (!m_pending || m_exitQueued || !AtBaseLoop()) return;
      m_exitQueued = true;
      QTimer::singleShot(0, this, &CDeferredExit::ExitIfAtBaseLoop);
    });
  }
}

void CDeferredExit::Request() {
  if (m_exiting || m_pending) return;
  m_pending = true;
  CloseInnermost();
  m_closer.start();
  // Wakes the loop, so that an idle program ends without waiting for another event.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

bool CDeferredExit::AtBaseLoop() const {
  return QThread::currentThread()->loopLevel() <= m_baseLoopLevel &&
         QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

void CDeferredExit::CloseInnermost() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  } else if (QWidget* modal = QApplication::activeModalWidget()) {
    // A progress goes on until its operation sees the cancel and ends; its dialog closes
    // with it.
    if (auto* progress = qobject_cast<QProgressDialog*>(modal))
      progress->cancel();
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
}

void CDeferredExit::ExitIfAtBaseLoop() {
  m_exitQueued = false;
  if (!m_pending || !AtBaseLoop()) return;
  m_closer.stop();
  m_pending = false;
  // The exit's own questions run loops of their own; they are the user's to answer.
  m_exiting = true;
  m_exit();
  m_exiting = false;
}
