/*
 * Runs the command-line program through a long-lived fork server whose program is named by
 * TESSELLA_CLI_SERVER. A single static client spawns that server on first use. For each run it
 * creates memory files for the three standard streams and passes their descriptors, with a text
 * request, over a Unix socket. It then reads back the wait status and the captured stdout and
 * stderr. A mutex serialises runs, and after any failed exchange the socket is closed and every
 * later call returns nullopt.
 */
#include "support/cli_fork_client.h"
#include "support/cli_fork_protocol.h"

#include <QDir>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace testsupport {

using namespace forkserver;

namespace {

// A memory file for a standard stream, holding data when given.
int StreamFile(const char *name, const QByteArray &data = {}) {
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  // Stdin is rewound after writing so that the child reads it from the start.
  if (fd >= 0 && !data.isEmpty() && ::write(fd, data.constData(), size_t(data.size())) == data.size())
    ::lseek(fd, 0, SEEK_SET);
  return fd;
}

QString ReadStreamFile(int fd) {
  struct stat info {};
  ::fstat(fd, &info);
  // The size comes from fstat and the file is read again from offset 0; a short read yields an
  // empty string.
  QByteArray bytes(qsizetype(info.st_size), '\0');
  ::lseek(fd, 0, SEEK_SET);
  if (!ReadAll(fd, bytes.data(), size_t(bytes.size())))
    bytes.clear();
  return QString::fromUtf8(bytes);
}

class TForkServer {
public:
  // Closing the socket ends the server; waiting for it counts its runs as this program's.
  ~TForkServer() {
    if (FSocket >= 0)
      ::close(FSocket);
    if (FPid > 0)
      ::waitpid(FPid, nullptr, 0);
  }

  // The server the environment names, started on first use; null when there is none.
  static TForkServer *Shared() {
    static TForkServer server;
    // Constructed once, on the first call. If no server started, its socket stays -1 and every
    // call returns null.
    return server.FSocket >= 0 ? &server : nullptr;
  }

  std::optional<CliResult> Run(const QStringList &args, const QByteArray &stdinData,
                               const QStringList &environment, int64_t addressSpace) {
    const std::lock_guard lock(FMutex);
    const int streams[kStreamCount] = {StreamFile("stdin", stdinData), StreamFile("stdout"),
                                       StreamFile("stderr")};
    std::optional<CliResult> result;
    int status = 0;
    // The status is read only after the request went out. A child that did not exit normally, such
    // as one killed by a signal, reports -1.
    if (streams[0] >= 0 && streams[1] >= 0 && streams[2] >= 0 &&
        SendRequest(RequestText(args, environment, addressSpace), streams) &&
        ReadAll(FSocket, &status, sizeof status)) {
      result = CliResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadStreamFile(streams[1]),
                         ReadStreamFile(streams[2])};
    } else {
      ::close(FSocket); // a server that failed once is not asked again
      FSocket = -1;
    }
    // Closes this side's copies of the stream descriptors, after their contents have been read.
    for (int fd : streams)
      ::close(fd);
    return result;
  }

private:
  TForkServer() {
    const QByteArray program = qgetenv("TESSELLA_CLI_SERVER");
    int ends[2];
    if (program.isEmpty() || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
      return;
    // The server's end goes to its descriptor 3, from a number that cannot already be 3.
    const int serverEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    ::close(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on descriptor 3, so only that copy survives into the server.
    posix_spawn_file_actions_adddup2(&actions, serverEnd, 3);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    // Every symbol bound once in the server, not again in each child it forks.
    std::vector<char *> env{const_cast<char *>("LD_BIND_NOW=1")};
    for (char **pair = environ; *pair; ++pair)
      env.push_back(*pair);
    env.push_back(nullptr);
    pid_t pid = 0;
    const bool started = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv, env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(serverEnd);
    if (started) {
      FSocket = ends[0];
      FPid = pid;
    } else {
      ::close(ends[0]);
    }
  }

  static std::string RequestText(const QStringList &args, const QStringList &environment,
                                 int64_t addressSpace) {
    std::vector<std::string> fields;
    const auto add = [&](const QStringList &list) {
      fields.push_back(std::to_string(list.size()));
      for (const QString &item : list)
        fields.push_back(item.toStdString());
    };
    // The fields are a count and then the arguments, with TESSELLA_CLI's path first; a count and
    // then the environment entries; the current directory; and the address-space room. For
    // example, args {"item","--list"} start with "3", the path, "item", "--list".
    add(QStringList{qEnvironmentVariable("TESSELLA_CLI")} + args);
    add(environment);
    fields.push_back(QDir::currentPath().toStdString());
    fields.push_back(std::to_string(addressSpace));
    return JoinFields(fields);
  }

  bool SendRequest(const std::string &text, const int (&streams)[kStreamCount]) {
    TRequestHead head;
    head.Length = text.size();
    // One SCM_RIGHTS control message carries all three stream descriptors alongside the length
    // word. sendmsg must report exactly the length word's bytes sent before the text follows
    // through SendAll.
    cmsghdr *header = CMSG_FIRSTHDR(&head.Message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof streams);
    std::memcpy(CMSG_DATA(header), streams, sizeof streams);
    return ::sendmsg(FSocket, &head.Message, MSG_NOSIGNAL) == ssize_t(sizeof head.Length) &&
           SendAll(FSocket, text.data(), text.size());
  }

  int FSocket = -1;
  pid_t FPid = 0;
  std::mutex FMutex;
};

} // namespace

std::optional<CliResult> RunCliForked(const QStringList &args, const QByteArray &stdinData,
                                      const QStringList &environment, int64_t addressSpace) {
  TForkServer *server = TForkServer::Shared();
  return server ? server->Run(args, stdinData, environment, addressSpace) : std::nullopt;
}

} // namespace testsupport
