/*
 * Runs the command-line program and handles files for the tests. Piped runs try the fork server
 * first and fall back to a QProcess with the merged environment and an optional address-space
 * limit. A terminal run uses forkpty and execve, so the program sees a real terminal of a given
 * width. Folder paths come from compile-time values. WriteFile creates parent folders and throws
 * if the file cannot be opened. ReadFile returns empty when the file cannot be opened.
 */
#include "support/test_support.h"
#include "support/cli_fork_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cerrno>
#include <pty.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
  if (!dir_.isValid())
    throw std::runtime_error("cannot create a temporary folder");
}

namespace {

CliResult RunCliProcess(const QStringList &args, const QByteArray &stdinData, const QStringList &extraEnv,
                        int64_t addressSpace) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString &pair : extraEnv) {
    // Each extra entry is split at its first '=', so "A=b=c" sets A to "b=c" and overrides the
    // inherited value.
    const int eq = pair.indexOf('=');
    env.insert(pair.left(eq), pair.mid(eq + 1));
  }
  // The fork server gets the same merged environment and limit. A null result means it is not in
  // use, and the program is started directly.
  if (std::optional<CliResult> forked = RunCliForked(args, stdinData, env.toStringList(), addressSpace))
    return *forked;
  process.setProcessEnvironment(env);
  if (addressSpace > 0)
    process.setChildProcessModifier([addressSpace] {
      const rlimit limit{rlim_t(addressSpace), rlim_t(addressSpace)};
      setrlimit(RLIMIT_AS, &limit);
    });
  process.start(qEnvironmentVariable("TESSELLA_CLI"), args);
  process.waitForStarted();
  // All input is written, then the write channel is closed so the program sees end of input
  // instead of waiting.
  if (!stdinData.isEmpty())
    process.write(stdinData);
  process.closeWriteChannel();
  // Waits at most 10 minutes. A crash gives exit code -1.
  process.waitForFinished(600000);
  CliResult result;
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

} // namespace

CliResult RunCli(const QStringList &args, const QByteArray &stdinData, const QStringList &extraEnv) {
  return RunCliProcess(args, stdinData, extraEnv, 0);
}

CliResult RunCliWithin(int64_t addressSpace, const QStringList &args, const QStringList &extraEnv) {
  return RunCliProcess(args, {}, extraEnv, addressSpace);
}

CliResult RunCliOnTerminal(const QStringList &args, const QByteArray &typed, const QStringList &extraEnv,
                           int columns) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString &pair : extraEnv)
    env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  // argv[0] is the program path that execve runs. The stores own the bytes that the char pointer
  // arrays point into, so they must outlive the call.
  std::vector<QByteArray> argStore{qEnvironmentVariable("TESSELLA_CLI").toUtf8()}, envStore;
  for (const QString &arg : args)
    argStore.push_back(arg.toUtf8());
  for (const QString &pair : env.toStringList())
    envStore.push_back(pair.toUtf8());
  std::vector<char *> argv, envp;
  for (QByteArray &a : argStore)
    argv.push_back(a.data());
  for (QByteArray &e : envStore)
    envp.push_back(e.data());
  // execve needs both arrays ended by a null pointer.
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  winsize size{};
  // The terminal is always 24 rows, and only the width varies with columns.
  size.ws_row = 24;
  size.ws_col = static_cast<unsigned short>(columns);
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
  if (pid < 0)
    throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    execve(argv[0], argv.data(), envp.data());
    // If exec fails, the child ends with 127, which then appears as the run's exit code.
    _exit(127);
  }
  // The terminal keeps what is typed until the program reads it, a line at a time.
  if (!typed.isEmpty() && write(terminal, typed.constData(), size_t(typed.size())) < 0)
    throw std::runtime_error("cannot type on the terminal");
  QByteArray shown;
  char buffer[4096];
  for (;;) {
    // The program's output and errors both arrive through the one terminal, so only out is filled.
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n > 0)
      shown.append(buffer, n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      break; // EIO once the program has ended and closed its side
  }
  close(terminal);
  int status = 0;
  // Reaps the child after its side has closed. A death by signal gives -1.
  waitpid(pid, &status, 0);
  CliResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = QString::fromUtf8(shown);
  return result;
}

QString SamplesDir() { return QStringLiteral(TESSELLA_SAMPLES_DIR); }
QString BundledSettingsDir() { return QStringLiteral(TESSELLA_BUNDLED_SETTINGS_DIR); }
QString TestDataDir() { return QStringLiteral(TESSELLA_TEST_DATA_DIR); }

QString WriteFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    throw std::runtime_error("cannot write " + path.toStdString());
  f.write(bytes);
  return path;
}

QByteArray ReadFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

} // namespace testsupport
