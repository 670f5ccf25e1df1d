#pragma once
// One window per user session. A second start of the program hands its files and folders to
// the window already running, through a local socket only the same user can reach, and ends.
// The file managers' "Add Watermark To Selected Photo(s)" entries rely on it.
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace tessella::app {

// The socket's path in the user's private runtime folder, or empty when that folder is missing
// or could be reached by others (then every start opens its own window).
QString HandOffSocketPath();

// Sends the paths (made absolute against the current folder) to a running window. False when
// no window listens, so this start opens its own.
bool HandOffToRunningWindow(const QStringList &paths, int timeoutMs = 2000);

// The running window's end. A message from another user, a malformed one or one over the size
// limit is dropped; a socket left behind by a crashed window is replaced. The listener outlives
// every failure to accept: when the process runs out of file descriptors it frees one by
// dropping the connection that has been silent longest and retries after a growing pause. At
// most kMaxConnections hand-overs are read at once; a newer one displaces the most silent.
class THandOffServer : public QObject {
  Q_OBJECT
public:
  explicit THandOffServer(QObject *parent = nullptr);
  ~THandOffServer() override;

  // Starts listening at the socket path; false when it cannot (another window listens, or no
  // private runtime folder).
  bool Listen();
  // The user whose processes may hand files over: the owner of this process.
  void SetOwner(uid_t owner) { FOwner = owner; }
  // The hand-over connections open now.
  int Connections() const { return int(FConnections.size()); }

  static constexpr qint64 kMaxMessageBytes = 16 << 20;
  static constexpr int kMaxConnections = 8;

signals:
  void PathsArrived(const QStringList &paths);
  // A connection has ended, its message delivered (after PathsArrived) or dropped.
  void MessageEnded(bool delivered);

private:
  struct TIncoming {
    QByteArray Message;
    bool Dropped = false;
    bool Ended = false; // MessageEnded was sent
  };
  struct TConnection {
    QLocalSocket *Socket;
    std::shared_ptr<TIncoming> Incoming;
    qint64 LastHeardMs; // when it last sent anything (or connected), on FClock
  };
  int Bind(const QByteArray &path);
  void Accept();
  void Admit(int descriptor);
  void PauseAccepting();
  bool DropMostSilent();
  void Forget(QLocalSocket *socket);
  static void Read(QLocalSocket &socket, TIncoming &incoming);
  void Close();

  int FListener = -1;
  QByteArray FSocketPath;
  ino_t FSocketInode = 0;
  QSocketNotifier *FNotifier = nullptr;
  QTimer *FRetry;
  int FPauseMs;
  QElapsedTimer FClock;
  std::vector<TConnection> FConnections;
  uid_t FOwner;
};

// The message on the wire: a header line, then the paths separated by NUL characters.
QByteArray EncodeHandOff(const QStringList &paths);
// The paths of a message, or nothing when it is not one of ours.
std::optional<QStringList> DecodeHandOff(const QByteArray &message);

} // namespace tessella::app
