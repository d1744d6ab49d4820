#include "app/ui/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>

#include "base/profile.h"

namespace {
// A path longer than this is not a request of ours.
constexpr qint64 kMaxRequest = 16 * 1024;
}  // namespace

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

bool CInstanceChannel::HandOff(const QString& path) const {
  if (m_name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(m_name);
  if (!socket.waitForConnected(1000)) return false;
  socket.write(path.toUtf8() + '\n');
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
    auto buffer = std::make_shared<QByteArray>();
    auto take = [this, socket, buffer] {
      *buffer += socket->readAll();
      if (buffer->size() > kMaxRequest) {
        socket->abort();
        return;
      }
      const qsizetype nl = buffer->indexOf('\n');
      if (nl < 0) return;
      const QString path = QString::fromUtf8(buffer->left(nl));
      buffer->clear();
      if (!path.isEmpty()) emit FileRequested(path);
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    take();
  }
}
