#include "app/ui/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "app/hand_over.h"
#include "base/profile.h"
#include "base/ui/file_name.h"

CInstanceChannel::CInstanceChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

QString CInstanceChannel::DefaultName() {
  // The user's own runtime folder (only its owner may enter it), and in it one socket per
  // profile: a run with another HOME or XDG_CONFIG_HOME is another user to us.
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) return {};  // no private folder: no hand-over rather than a shared one
  const QByteArray profile =
      QFile::encodeName(QDir::cleanPath(QString::fromStdString(CProfile::DefaultPath().string())));
  const QByteArray key =
      QCryptographicHash::hash(profile, QCryptographicHash::Sha256).toHex().left(16);
  return QDir(dir).filePath(QStringLiteral("orvanel-%1").arg(QString::fromLatin1(key)));
}

bool CInstanceChannel::HandOff(const QStringList& paths) const {
  if (m_name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(m_name);
  if (!socket.waitForConnected(1000)) return false;
  std::vector<std::string> names;
  for (const QString& p : paths) names.push_back(EncodeFileName(p).toStdString());
  socket.write(QByteArray::fromStdString(EncodeHandOver(names)));
  if (!socket.waitForBytesWritten(2000)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
  return true;
}

bool CInstanceChannel::Listen() {
  if (m_server != nullptr) return true;
  if (m_name.isEmpty()) return false;
  // Qt puts a restricted socket in place by renaming, which would take the name from a
  // live copy: ask first. A socket left by a copy that died answers nobody.
  QLocalSocket probe;
  probe.connectToServer(m_name);
  if (probe.waitForConnected(500)) return false;
  QLocalServer::removeServer(m_name);
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(m_name)) {
    delete server;
    return false;
  }
  m_server = server;
  connect(server, &QLocalServer::newConnection, this, &CInstanceChannel::OnConnection);
  return true;
}

void CInstanceChannel::OnConnection() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto decoder = std::make_shared<CHandOverDecoder>();
    auto take = [this, socket, decoder] {
      const QByteArray bytes = socket->readAll();
      std::vector<std::string> names;
      const bool ok = decoder->Feed(bytes.constData(), static_cast<size_t>(bytes.size()), &names);
      for (const std::string& n : names)
        m_pending.append(DecodeFileName(QByteArray::fromStdString(n)));
      if (!names.empty()) QTimer::singleShot(0, this, &CInstanceChannel::Deliver);
      if (!ok) socket->abort();
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    take();
  }
}

void CInstanceChannel::Deliver() {
  // A dialog shown for one file runs the event loop, and with it this again: the first
  // call goes on with what came meanwhile, in order.
  if (m_delivering) return;
  m_delivering = true;
  while (!m_pending.isEmpty()) emit FileRequested(m_pending.takeFirst());
  m_delivering = false;
}
