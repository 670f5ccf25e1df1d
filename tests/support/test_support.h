#pragma once
// Small helpers shared by every test program: temporary folders and running the real CLI.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

namespace testsupport {

// A temporary folder that lives as long as the object.
class TempDir {
public:
  TempDir();
  QString path() const { return dir_.path(); }
  QString file(const QString &name) const { return dir_.filePath(name); }

private:
  QTemporaryDir dir_;
};

struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the built tessella-cli (path from TESSELLA_CLI) with the given arguments.
CliResult RunCli(const QStringList &args, const QByteArray &stdinData = {},
                 const QStringList &extraEnv = {});

// The same under a hard address-space limit (bytes): an allocation beyond it fails in the CLI
// as it would on a machine out of memory, so a test sees an unbounded allocation fail.
CliResult RunCliWithin(int64_t addressSpace, const QStringList &args, const QStringList &extraEnv = {});

// The same on a terminal of the given width: stdin, stdout and stderr are one pseudo-terminal,
// typed is what the user types (answers to questions, each ended by a newline), and out holds
// everything the terminal showed (err stays empty).
CliResult RunCliOnTerminal(const QStringList &args, const QByteArray &typed, const QStringList &extraEnv = {},
                           int columns = 80);

// The program's own sample photos (resources/samples).
QString SamplesDir();
// The Settings folder the program ships (resources/Settings), as in the source tree.
QString BundledSettingsDir();
// Fixtures kept beside the tests (tests/data).
QString TestDataDir();

// Writes bytes to a file, creating folders; returns the path.
QString WriteFile(const QString &path, const QByteArray &bytes);

// A watermark that writes each photo's name in white at the bottom right: the command-line
// tests save it as Settings/plain.wmt.
inline const QByteArray kPlainWatermark =
    "[Watermark]\nLocation=8\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/>\n"
    "FG=#FFFFFF\nFamily=DejaVu Sans\nSize=14\n";
QByteArray ReadFile(const QString &path);

} // namespace testsupport
