#include "app/desktop/handoff.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace tessella::app {

namespace {

const QByteArray kHeader = QByteArrayLiteral("tessella-handoff 1\n");
constexpr int kReadTimeoutMs = 5000;
constexpr int kBacklog = 64;
// After a failed accept the listener pauses, twice as long after each failure in a row.
constexpr int kFirstPauseMs = 20;
constexpr int kLongestPauseMs = 1000;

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
    : QObject(parent), FRetry(new QTimer(this)), FPauseMs(kFirstPauseMs), FOwner(getuid()) {
  FClock.start();
  FRetry->setSingleShot(true);
  connect(FRetry, &QTimer::timeout, this, [this] {
    if (FNotifier)
      FNotifier->setEnabled(true);
    Accept();
  });
}

THandOffServer::~THandOffServer() {
  for (const TConnection &connection : FConnections)
    QObject::disconnect(connection.Socket, nullptr, this, nullptr);
  Close();
}

// Binds a listening socket at the path, only this user may connect to; the error number, or 0.
int THandOffServer::Bind(const QByteArray &path) {
  sockaddr_un address{};
  if (size_t(path.size()) >= sizeof address.sun_path)
    return ENAMETOOLONG;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return errno;
  if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  struct stat info {};
  if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0 ||
      ::stat(path.constData(), &info) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(path.constData());
    return error;
  }
  FListener = fd;
  FSocketPath = path;
  FSocketInode = info.st_ino;
  return 0;
}

bool THandOffServer::Listen() {
  if (FListener >= 0)
    return true;
  const QString socketPath = HandOffSocketPath();
  if (socketPath.isEmpty())
    return false;
  const QByteArray path = QFile::encodeName(socketPath);
  if (const int error = Bind(path)) {
    if (error != EADDRINUSE)
      return false;
    // A socket nobody answers on was left by a window that crashed: replace it.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(500))
      return false;
    ::unlink(path.constData());
    if (Bind(path) != 0)
      return false;
  }
  FNotifier = new QSocketNotifier(qintptr(FListener), QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &THandOffServer::Accept);
  return true;
}

// Stops listening and removes the socket, unless another window has put its own there since.
void THandOffServer::Close() {
  if (FListener < 0)
    return;
  delete FNotifier;
  FNotifier = nullptr;
  ::close(FListener);
  FListener = -1;
  struct stat info {};
  if (::stat(FSocketPath.constData(), &info) == 0 && info.st_ino == FSocketInode)
    ::unlink(FSocketPath.constData());
}

// One connection a call; the notifier calls again while more wait. accept() fails for want of a
// descriptor even when nobody waits, so it is tried only when somebody does.
void THandOffServer::Accept() {
  pollfd waiting{FListener, POLLIN, 0};
  if (FListener < 0 || ::poll(&waiting, 1, 0) <= 0)
    return;
  const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd >= 0) {
    FPauseMs = kFirstPauseMs;
    Admit(fd);
    return;
  }
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED)
    return;
  // Out of descriptors (or kernel memory): the most silent connection gives its descriptor
  // back, and the waiting peers stay in the backlog until the pause ends.
  if (errno == EMFILE || errno == ENFILE)
    DropMostSilent();
  PauseAccepting();
}

void THandOffServer::PauseAccepting() {
  FNotifier->setEnabled(false);
  FRetry->start(FPauseMs);
  FPauseMs = std::min(2 * FPauseMs, kLongestPauseMs);
}

void THandOffServer::Admit(int descriptor) {
  auto *socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    ::close(descriptor);
    delete socket;
    return;
  }
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (PeerUser(*socket) != FOwner) {
    socket->abort();
    socket->deleteLater();
    emit MessageEnded(false);
    return;
  }
  if (int(FConnections.size()) >= kMaxConnections)
    DropMostSilent();
  auto incoming = std::make_shared<TIncoming>();
  FConnections.push_back({socket, incoming, FClock.elapsed()});
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, incoming] {
    for (TConnection &connection : FConnections)
      if (connection.Socket == socket)
        connection.LastHeardMs = FClock.elapsed();
    Read(*socket, *incoming);
  });
  connect(socket, &QLocalSocket::disconnected, this, [this, socket, incoming] {
    Forget(socket);
    if (std::exchange(incoming->Ended, true))
      return;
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

// Ends the connection that has gone longest without sending anything; its message is dropped.
bool THandOffServer::DropMostSilent() {
  const auto silent = std::min_element(FConnections.begin(), FConnections.end(),
                                       [](const TConnection &a, const TConnection &b) {
                                         return a.LastHeardMs < b.LastHeardMs;
                                       });
  if (silent == FConnections.end())
    return false;
  QLocalSocket *socket = silent->Socket;
  const std::shared_ptr<TIncoming> incoming = silent->Incoming;
  Forget(socket);
  incoming->Dropped = true;
  socket->abort(); // gives the descriptor back at once
  if (!std::exchange(incoming->Ended, true)) {
    socket->deleteLater();
    emit MessageEnded(false);
  }
  return true;
}

void THandOffServer::Forget(QLocalSocket *socket) {
  std::erase_if(FConnections, [socket](const TConnection &connection) { return connection.Socket == socket; });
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
