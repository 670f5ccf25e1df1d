// One window per session: a second start of the real program hands its files to the window
// running here, and the socket refuses what does not come from the window's own user.
#include "app_fixture.h"

#include "app/desktop/handoff.h"
#include "app/files/file_list_panel.h"
#include "support/test_support.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// A peer of the window's socket at the level of the system, as another process would be.
int RawConnect() {
  const QByteArray path = QFile::encodeName(app::HandOffSocketPath());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether the window has closed its end of the peer's connection (read gives end of file).
bool ClosedByTheWindow(int fd) {
  char byte;
  return recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// While it lives, the process has no free file descriptor: its limit lowered to just above the
// descriptors it holds, the rest taken.
class TFullDescriptorTable {
public:
  TFullDescriptorTable() {
    getrlimit(RLIMIT_NOFILE, &FSaved);
    int highest = 0;
    for (const QString &name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
      highest = std::max(highest, name.toInt());
    rlimit lowered = FSaved;
    lowered.rlim_cur = std::min<rlim_t>(FSaved.rlim_cur, rlim_t(highest) + 16);
    setrlimit(RLIMIT_NOFILE, &lowered);
    for (int fd = open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = dup(fd))
      FTaken.push_back(fd);
  }
  ~TFullDescriptorTable() {
    for (int fd : FTaken)
      close(fd);
    setrlimit(RLIMIT_NOFILE, &FSaved);
  }
  bool Full() const { return errno == EMFILE && !FTaken.empty(); }

private:
  rlimit FSaved{};
  std::vector<int> FTaken;
};

class HandOffFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(Runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    for (const char *name : {"trip/a.jpg", "trip/day2/b.png", "trip/notes.txt", "c.jpg", "d.txt"})
      testsupport::WriteFile(Photos.file(name), "not decoded here");
    MakeProgramFolder(true);
    Open();
    QObject::connect(&Server, &app::THandOffServer::PathsArrived, Form.get(), &app::TMainForm::AcceptHandOff);
  }

  // Starts the real program as a second start would, and waits for it to end.
  int SecondStart(const QStringList &arguments) {
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(Photos.path());
    QSignalSpy ended(&Server, &app::THandOffServer::MessageEnded);
    program.start(QDir(QStringLiteral(TESSELLA_TEST_HOME)).filePath(QStringLiteral("tessella")), arguments);
    const bool stopped = QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 20000);
    if (!stopped) {
      program.kill();
      program.waitForFinished();
      return -1;
    }
    // The message is read once the sender has gone.
    if (!QTest::qWaitFor([&] { return !ended.isEmpty(); }, 5000))
      return -1;
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  }

  QStringList Listed() const {
    QStringList names;
    for (const QString &file : Form->Files().Files())
      names << QDir(Photos.path()).relativeFilePath(file);
    names.sort();
    return names;
  }

  QTemporaryDir Runtime;
  testsupport::TempDir Photos;
  app::THandOffServer Server;
};

} // namespace

TEST_F(HandOffFixture, ASecondStartHandsItsFilesToTheRunningWindowAndEnds) {
  ASSERT_TRUE(Server.Listen());
  // A folder (expanded with its sub-folders), a photo named twice and by a relative path, and a
  // file that is not an image.
  EXPECT_EQ(SecondStart({"trip", Photos.file("c.jpg"), "c.jpg", "d.txt"}), 0);
  EXPECT_EQ(Listed(), QStringList({"c.jpg", "trip/a.jpg", "trip/day2/b.png"}));
  // The same hand-over again lists nothing twice.
  EXPECT_EQ(SecondStart({"trip", "c.jpg"}), 0);
  EXPECT_EQ(Listed(), QStringList({"c.jpg", "trip/a.jpg", "trip/day2/b.png"}));
}

TEST_F(HandOffFixture, OnlyTheWindowsOwnUserIsHeard) {
  ASSERT_TRUE(Server.Listen());
  QSignalSpy arrived(&Server, &app::THandOffServer::PathsArrived);
  QSignalSpy ended(&Server, &app::THandOffServer::MessageEnded);
  Server.SetOwner(getuid() + 1); // as if this process belonged to someone else
  app::HandOffToRunningWindow({Photos.file("c.jpg")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 5000));
  EXPECT_FALSE(ended.front().front().toBool());
  EXPECT_EQ(arrived.count(), 0);

  Server.SetOwner(getuid());
  ASSERT_TRUE(app::HandOffToRunningWindow({Photos.file("c.jpg")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return arrived.count() == 1; }, 5000));
  EXPECT_EQ(Listed(), QStringList({"c.jpg"}));
}

TEST_F(HandOffFixture, GarbageAndOversizedMessagesAreDroppedAndTheWindowListensOn) {
  ASSERT_TRUE(Server.Listen());
  QSignalSpy arrived(&Server, &app::THandOffServer::PathsArrived);
  QSignalSpy ended(&Server, &app::THandOffServer::MessageEnded);
  const QByteArray oversized = app::EncodeHandOff({Photos.file("c.jpg")}) +
                               QByteArray(app::THandOffServer::kMaxMessageBytes, 'x') + '\0';
  const QByteArray messages[] = {
      "GET / HTTP/1.0\r\n\r\n",
      QByteArray(4096, '\xff'),
      app::EncodeHandOff({"relative/c.jpg"}),
      app::EncodeHandOff({Photos.file("c.jpg")}).chopped(1), // cut short
      oversized,
  };
  for (const QByteArray &message : messages) {
    QLocalSocket socket;
    socket.connectToServer(app::HandOffSocketPath());
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(message);
    // The server reads while this side writes; an oversized message is cut off by it.
    while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState) {
      QTest::qWait(1);
      socket.waitForBytesWritten(10);
    }
    socket.disconnectFromServer();
    const qsizetype sent = &message - messages + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == sent; }, 5000));
  }
  EXPECT_EQ(arrived.count(), 0);
  EXPECT_TRUE(Listed().isEmpty());

  ASSERT_TRUE(app::HandOffToRunningWindow({Photos.file("c.jpg")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return arrived.count() == 1; }, 5000));
}

TEST_F(HandOffFixture, ASocketLeftByACrashedWindowIsReplaced) {
  // A bound socket whose process is gone: the file stays, nobody answers.
  const QByteArray path = QFile::encodeName(app::HandOffSocketPath());
  const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  close(stale);
  ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(path)));

  ASSERT_TRUE(Server.Listen());
  EXPECT_EQ(SecondStart({"c.jpg"}), 0);
  EXPECT_EQ(Listed(), QStringList({"c.jpg"}));
}

TEST_F(HandOffFixture, ARuntimeFolderOthersCanEnterIsNotUsed) {
  ASSERT_TRUE(QFile::setPermissions(Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                        QFileDevice::ExeOther));
  EXPECT_TRUE(app::HandOffSocketPath().isEmpty());
  EXPECT_FALSE(Server.Listen());
  EXPECT_FALSE(app::HandOffToRunningWindow({Photos.file("c.jpg")}));
}

// Out of file descriptors, the window cannot accept a hand-over: it gives up the connection that
// has been silent longest, takes the waiting one a moment later and listens on.
TEST_F(HandOffFixture, RunningOutOfDescriptorsDropsTheMostSilentPeerAndListensOn) {
  ASSERT_TRUE(Server.Listen());
  QSignalSpy arrived(&Server, &app::THandOffServer::PathsArrived);
  QSignalSpy ended(&Server, &app::THandOffServer::MessageEnded);
  const int silent = RawConnect();
  ASSERT_GE(silent, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Server.Connections() == 1; }, 5000));
  // A second start that sent its files and waits in the backlog: accepting it needs a descriptor.
  const int sender = RawConnect();
  ASSERT_GE(sender, 0);
  const QByteArray message = app::EncodeHandOff({Photos.file("c.jpg")});
  ASSERT_EQ(send(sender, message.constData(), size_t(message.size()), 0), message.size());
  shutdown(sender, SHUT_WR);
  {
    const TFullDescriptorTable full;
    ASSERT_TRUE(full.Full());
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrived.count() == 1; }, 5000));
    EXPECT_TRUE(ClosedByTheWindow(silent));
  }
  ASSERT_EQ(ended.count(), 2);
  EXPECT_FALSE(ended[0].front().toBool()) << "the silent peer's nothing is dropped";
  EXPECT_TRUE(ended[1].front().toBool());
  close(silent);
  close(sender);
  // With descriptors again, a second start still finds this window.
  EXPECT_EQ(SecondStart({"trip"}), 0);
  EXPECT_EQ(Listed(), QStringList({"c.jpg", "trip/a.jpg", "trip/day2/b.png"}));
}

// No more than the cap of hand-overs are open at once: each newer one displaces the most silent.
TEST_F(HandOffFixture, ConnectionsBeyondTheCapDisplaceTheMostSilent) {
  ASSERT_TRUE(Server.Listen());
  QSignalSpy ended(&Server, &app::THandOffServer::MessageEnded);
  constexpr int kExtra = 3;
  std::vector<int> peers;
  for (int i = 0; i < app::THandOffServer::kMaxConnections + kExtra; ++i) {
    peers.push_back(RawConnect());
    ASSERT_GE(peers.back(), 0);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() >= kExtra; }, 2000));
  EXPECT_EQ(ended.count(), kExtra);
  EXPECT_EQ(Server.Connections(), app::THandOffServer::kMaxConnections);
  for (size_t i = 0; i < peers.size(); ++i)
    EXPECT_EQ(ClosedByTheWindow(peers[i]), i < size_t(kExtra)) << "the earliest, most silent peers go: " << i;
  QSignalSpy arrived(&Server, &app::THandOffServer::PathsArrived);
  ASSERT_TRUE(app::HandOffToRunningWindow({Photos.file("c.jpg")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return arrived.count() == 1; }, 5000));
  EXPECT_EQ(Listed(), QStringList({"c.jpg"}));
  EXPECT_LE(Server.Connections(), app::THandOffServer::kMaxConnections);
  for (int fd : peers)
    close(fd);
}
