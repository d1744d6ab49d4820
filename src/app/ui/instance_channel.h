#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Hands the files of a second start of the program to the running one. The socket lies in
// the user's runtime folder, one per profile, and only its owner may connect; the running
// copy treats what it receives only as names of day files to open.
class CInstanceChannel : public QObject {
  Q_OBJECT
 public:
  explicit CInstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);

  // The socket's path; empty when the user has no private runtime folder.
  static QString DefaultName();

  // Sends the paths to a running copy, together; false when none answers.
  bool HandOff(const QStringList& paths) const;
  // Starts answering later starts; false when another live copy already does.
  bool Listen();

 signals:
  // One per request line, in order, each from the event loop after the socket has been
  // read: opening a day may show a dialog whose own event loop closes the connection.
  void FileRequested(const QString& path);

 private:
  void OnConnection();
  void Deliver();

  QString m_name;
  QLocalServer* m_server = nullptr;
  QStringList m_pending;
  bool m_delivering = false;
};
