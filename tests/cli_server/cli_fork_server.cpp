// Runs tessella-cli for the tests without paying the program's start each time: this process
// loads the libraries, makes the application object and reads the font list once, then forks
// a child per request that takes the request's environment, folder, limits and standard streams
// and runs the command as the program does after its start.
// The socket is descriptor 3; the server ends when the test program closes it.
#include "cli/cli_main.h"
#include "support/cli_fork_protocol.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace testsupport::forkserver;

namespace {

constexpr int kSocket = 3;

struct TRequest {
  std::vector<std::string> Arguments;
  std::vector<std::string> Environment;
  std::string Folder;
  long long AddressSpace = 0;
  int Streams[kStreamCount] = {-1, -1, -1};
};

// Reads the length and the three descriptors, then the text.
bool ReceiveRequest(TRequest &request) {
  TRequestHead head;
  if (::recvmsg(kSocket, &head.Message, MSG_CMSG_CLOEXEC) != ssize_t(sizeof head.Length))
    return false;
  const cmsghdr *header = CMSG_FIRSTHDR(&head.Message);
  if (!header || header->cmsg_type != SCM_RIGHTS)
    return false;
  std::memcpy(request.Streams, CMSG_DATA(header), sizeof request.Streams);
  std::string text(head.Length, '\0');
  if (!ReadAll(kSocket, text.data(), text.size()))
    return false;
  const std::vector<std::string> fields = SplitFields(text);
  size_t at = 0;
  const auto take = [&](std::vector<std::string> &into) {
    const size_t count = std::stoul(fields.at(at++));
    into.assign(fields.begin() + long(at), fields.begin() + long(at + count));
    at += count;
  };
  take(request.Arguments);
  take(request.Environment);
  request.Folder = fields.at(at++);
  request.AddressSpace = std::stoll(fields.at(at++));
  return true;
}

// In the child: becomes the process the request describes, then runs the program.
[[noreturn]] void RunChild(TRequest &request) {
  ::close(kSocket);
  for (int i = 0; i < kStreamCount; ++i)
    ::dup2(request.Streams[i], i); // dup2 clears close-on-exec on the copy
  if (::chdir(request.Folder.c_str()) != 0)
    std::_Exit(127);
  ::clearenv();
  for (std::string &pair : request.Environment)
    ::putenv(pair.data());
  if (request.AddressSpace > 0) {
    const rlimit limit{rlim_t(request.AddressSpace), rlim_t(request.AddressSpace)};
    ::setrlimit(RLIMIT_AS, &limit);
  }
  // The locale from the request's environment, as the application's start takes it.
  std::setlocale(LC_ALL, "");
  tessella::cli::PrepareCliProcess();
  QStringList args;
  for (size_t i = 1; i < request.Arguments.size(); ++i)
    args << QString::fromLocal8Bit(request.Arguments[i]);
  const int status = tessella::cli::RunCliArguments(args);
  // The command's work is done and its files closed; what is left is tearing down the libraries
  // the server loaded, which the next child would inherit whole again.
  std::fflush(nullptr);
  std::_Exit(status);
}

} // namespace

int main(int argc, char **argv) {
  tessella::cli::PrepareCliProcess();
  QGuiApplication app(argc, argv);
  QFontDatabase::families();             // the font list every drawing command reads
  QImageReader::supportedImageFormats(); // the image plugins' list, read from their files
  for (;;) {
    TRequest request;
    if (!ReceiveRequest(request))
      return 0;
    const pid_t child = ::fork();
    if (child == 0)
      RunChild(request);
    for (int fd : request.Streams)
      ::close(fd);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
      status = W_EXITCODE(127, 0);
    if (!SendAll(kSocket, &status, sizeof status))
      return 0;
  }
}
