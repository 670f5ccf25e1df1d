#include "core/config/folders.h"

#include "core/base/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessella {

namespace {

TAppFolders gFolders;

QString ProgramFilePath() {
  const QString home = qEnvironmentVariable("TESSELLA_HOME");
  QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                             : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (exe.isEmpty())
    exe = QStringLiteral("tessella");
  QString name = QFileInfo(exe).fileName();
  // All programs of the suite share one settings file, named after the desktop program.
  if (name.startsWith(QStringLiteral("tessella")) || name.startsWith(QStringLiteral("test_")) ||
      name.startsWith(QStringLiteral("bench")))
    name = QStringLiteral("tessella");
  const QString folder = home.isEmpty() ? QFileInfo(exe).absolutePath() : QDir(home).absolutePath();
  return JoinPath(folder, name);
}

} // namespace

QString JoinPath(const QString &folder, const QString &name) {
  if (folder.isEmpty())
    return name;
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
    return folder + name;
  return folder + QLatin1Char('/') + name;
}

void InitFolders() {
  TAppFolders &f = gFolders;
  const QFileInfo program(ProgramFilePath());
  f.ProgramFolder = program.absolutePath() + QLatin1Char('/');
  f.ProgramName = program.fileName();
  f.ProgramBaseName = program.completeBaseName();
  f.SettingsFile = f.ProgramFolder + f.ProgramBaseName + QStringLiteral(".ini");
  f.SettingsFolder = f.ProgramFolder + QStringLiteral("Settings");
  f.ResourcesFolder = f.ProgramFolder + QStringLiteral("Resources");
  if (f.FramesFolder.isEmpty())
    f.FramesFolder = JoinPath(f.ResourcesFolder, QStringLiteral("Frames"));
  if (f.ScalableFramesFolder.isEmpty())
    f.ScalableFramesFolder = JoinPath(f.FramesFolder, QStringLiteral("Scalable"));
  if (f.FixedFramesFolder.isEmpty())
    f.FixedFramesFolder = JoinPath(f.FramesFolder, QStringLiteral("Fixed"));
  f.WidgetsFolder = JoinPath(f.ResourcesFolder, QStringLiteral("Widgets"));
  f.CalendarsFolder = JoinPath(f.WidgetsFolder, QStringLiteral("Calendars"));
  f.SearchFolders = {QStringLiteral("."),
                     QStringLiteral(".."),
                     JoinPath(f.ResourcesFolder, QStringLiteral("Watermarks")),
                     JoinPath(f.ResourcesFolder, QStringLiteral("Images")),
                     f.ScalableFramesFolder,
                     f.FixedFramesFolder,
                     f.FramesFolder,
                     f.CalendarsFolder,
                     f.WidgetsFolder,
                     f.ResourcesFolder,
                     f.SettingsFolder,
                     f.ProgramFolder};
  f.MissingImagePicture = JoinPath(f.SettingsFolder, QStringLiteral("error_404.png"));
  InitTranslation(f.ProgramFolder + QStringLiteral("locale"));
}

void SetFrameFolders(const QString &scalable, const QString &fixed) {
  gFolders.ScalableFramesFolder = scalable;
  gFolders.FixedFramesFolder = fixed;
}

const TAppFolders &AppFolders() {
  if (gFolders.ProgramFolder.isEmpty())
    InitFolders();
  return gFolders;
}

} // namespace tessella
