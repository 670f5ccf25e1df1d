#pragma once
// One window per user session. A second start of the program hands its files and folders to
// the window already running, through a local socket only the same user can reach, and ends.
// The file managers' "Add Watermark To Selected Photo(s)" entries rely on it.
#include <QObject>
#include <QStringList>
#include <optional>
#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace tessella::app {

// The socket's path in the user's private runtime folder, or empty when that folder is missing
// or could be reached by others (then every start opens its own window).
QString HandOffSocketPath();

// Sends the paths (made absolute against the current folder) to a running window. False when
// no window listens, so this start opens its own.
bool HandOffToRunningWindow(const QStringList &paths, int timeoutMs = 2000);

// The running window's end. A message from another user, a malformed one or one over the size
// limit is dropped; a socket left behind by a crashed window is replaced.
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

  static constexpr qint64 kMaxMessageBytes = 16 << 20;

signals:
  void PathsArrived(const QStringList &paths);
  // A connection has ended, its message delivered (after PathsArrived) or dropped.
  void MessageEnded(bool delivered);

private:
  struct TIncoming {
    QByteArray Message;
    bool Dropped = false;
  };
  void Accept();
  static void Read(QLocalSocket &socket, TIncoming &incoming);
  QLocalServer *FServer;
  uid_t FOwner;
};

// The message on the wire: a header line, then the paths separated by NUL characters.
QByteArray EncodeHandOff(const QStringList &paths);
// The paths of a message, or nothing when it is not one of ours.
std::optional<QStringList> DecodeHandOff(const QByteArray &message);

} // namespace tessella::app
