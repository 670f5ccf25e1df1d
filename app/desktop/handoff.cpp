#include "app/desktop/handoff.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessella::app {

namespace {

const QByteArray kHeader = QByteArrayLiteral("tessella-handoff 1\n");
constexpr int kReadTimeoutMs = 5000;

// The runtime folder must be a real folder of this user that nobody else can enter.
bool IsPrivateFolder(const QByteArray &folder) {
  struct stat info {};
  return lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<uid_t> PeerUser(const QLocalSocket &socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    return std::nullopt;
  return credentials.uid;
}

} // namespace

QString HandOffSocketPath() {
  const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !IsPrivateFolder(folder))
    return {};
  return QFile::decodeName(folder) + QStringLiteral("/tessella-handoff");
}

QByteArray EncodeHandOff(const QStringList &paths) {
  QByteArray message = kHeader;
  for (const QString &path : paths)
    message += QFile::encodeName(path) + '\0';
  return message;
}

std::optional<QStringList> DecodeHandOff(const QByteArray &message) {
  if (!message.startsWith(kHeader) || (message.size() > kHeader.size() && !message.endsWith('\0')))
    return std::nullopt;
  QStringList paths;
  const QByteArray body = message.mid(kHeader.size());
  for (const QByteArray &path : body.split('\0')) {
    if (path.isEmpty())
      continue;
    const QString decoded = QFile::decodeName(path);
    if (!QDir::isAbsolutePath(decoded))
      return std::nullopt;
    paths << decoded;
  }
  return paths;
}

bool HandOffToRunningWindow(const QStringList &paths, int timeoutMs) {
  const QString socketPath = HandOffSocketPath();
  if (socketPath.isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(timeoutMs))
    return false;
  QStringList absolute;
  for (const QString &path : paths)
    absolute << QFileInfo(path).absoluteFilePath();
  socket.write(EncodeHandOff(absolute));
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(timeoutMs))
      return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(timeoutMs);
  return true;
}

THandOffServer::THandOffServer(QObject *parent)
    : QObject(parent), FServer(new QLocalServer(this)), FOwner(getuid()) {
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  connect(FServer, &QLocalServer::newConnection, this, &THandOffServer::Accept);
}

THandOffServer::~THandOffServer() = default;

bool THandOffServer::Listen() {
  const QString socketPath = HandOffSocketPath();
  if (socketPath.isEmpty())
    return false;
  if (FServer->listen(socketPath))
    return true;
  // A socket nobody answers on was left by a window that crashed: replace it.
  QLocalSocket probe;
  probe.connectToServer(socketPath);
  if (probe.waitForConnected(500))
    return false;
  QLocalServer::removeServer(socketPath);
  return FServer->listen(socketPath);
}

void THandOffServer::Accept() {
  while (QLocalSocket *socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (PeerUser(*socket) != FOwner) {
      socket->abort();
      emit MessageEnded(false);
      continue;
    }
    auto incoming = std::make_shared<TIncoming>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, incoming] { Read(*socket, *incoming); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, incoming] {
      Read(*socket, *incoming);
      const auto paths = incoming->Dropped ? std::nullopt : DecodeHandOff(incoming->Message);
      if (paths)
        emit PathsArrived(*paths);
      emit MessageEnded(paths.has_value());
    });
    // A peer that never finishes its message is let go, and its message with it.
    QTimer::singleShot(kReadTimeoutMs, socket, [socket, incoming] {
      incoming->Dropped = true;
      socket->abort();
    });
  }
}

void THandOffServer::Read(QLocalSocket &socket, TIncoming &incoming) {
  if (incoming.Dropped)
    return;
  incoming.Message += socket.readAll();
  if (incoming.Message.size() > kMaxMessageBytes) {
    incoming.Dropped = true;
    incoming.Message.clear();
    socket.abort();
  }
}

} // namespace tessella::app
