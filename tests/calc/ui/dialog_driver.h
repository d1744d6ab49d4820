#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace orvanel::test {

// While it lives, calls act on each modal dialog as it comes up (for code that runs
// dialogs with exec()) and counts them.
class CModalDriver {
 public:
  explicit CModalDriver(std::function<void(QDialog*, int seen)> act) : m_act(std::move(act)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (d == nullptr || d == m_last || !d->isVisible()) return;
      m_last = d;
      m_act(d, ++m_seen);
    });
    m_timer.start(10);
  }
  int Seen() const { return m_seen; }

 private:
  std::function<void(QDialog*, int)> m_act;
  QTimer m_timer;
  QPointer<QDialog> m_last;  // a dialog made anew at the same address is another one
  int m_seen = 0;
};

}  // namespace orvanel::test
