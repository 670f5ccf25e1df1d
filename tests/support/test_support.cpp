#include "support/test_support.h"
#include "support/cli_fork_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>
#include <sys/resource.h>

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
    const int eq = pair.indexOf('=');
    env.insert(pair.left(eq), pair.mid(eq + 1));
  }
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
  if (!stdinData.isEmpty())
    process.write(stdinData);
  process.closeWriteChannel();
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
