#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// Hands a file from a second start of the program to the running one. The socket lies in
// the user's runtime folder, one per profile, and only its owner may connect; the running
// copy treats what it receives only as the name of a day file to open.
class CInstanceChannel : public QObject {
  Q_OBJECT
 public:
  explicit CInstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);

  // The socket's path; empty when the user has no private runtime folder.
  static QString DefaultName();

  // Sends the path to a running copy; false when none answers.
  bool HandOff(const QString& path) const;
  // Starts answering later starts; false when another live copy already does.
  bool Listen();

 signals:
  void FileRequested(const QString& path);

 private:
  void OnConnection();

  QString m_name;
  QLocalServer* m_server = nullptr;
};
