#include "fuzz_world.h"

#include "core/config/folders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzworld {

namespace {
QTemporaryDir *gHome = nullptr;
QTemporaryDir *gScratch = nullptr;
} // namespace

void Init(int *argc, char ***argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  gHome = new QTemporaryDir;
  gScratch = new QTemporaryDir;
  QDir(gHome->path()).mkpath(QStringLiteral("Settings"));
  QDir(gHome->path()).mkpath(QStringLiteral("Resources"));
  qputenv("TESSELLA_HOME", gHome->path().toLocal8Bit());
  tessella::InitFolders();
}

QString WriteScratch(const QString &name, const QByteArray &bytes) {
  const QString path = QDir(gScratch->path()).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    abort();
  file.write(bytes);
  return path;
}

} // namespace fuzzworld

// The set-up of every target that needs nothing else; a target with more to prepare defines
// its own and calls Init.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv) {
  fuzzworld::Init(argc, argv);
  return 0;
}
