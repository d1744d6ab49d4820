#pragma once
#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the run the way File > Exit does (a modified day still
// asks to be saved) instead of killing it, so the profile, the recent files and the day
// file locks are left in order. One may live at a time; the signals' former handlers come
// back when it goes.
class CTerminationRequests : public QObject {
  Q_OBJECT
 public:
  explicit CTerminationRequests(QObject* parent = nullptr);
  ~CTerminationRequests() override;
  CTerminationRequests(const CTerminationRequests&) = delete;
  CTerminationRequests& operator=(const CTerminationRequests&) = delete;

 signals:
  // On the event loop, after one of the signals came.
  void Requested();

 private:
  QSocketNotifier* m_notifier = nullptr;
};
