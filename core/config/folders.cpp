/*
 * Keeps one process-wide TAppFolders. InitFolders fills it from the install layout, and AppFolders
 * reads it, running InitFolders first while ProgramFolder is still empty. InitFolders derives the
 * frame, widget and calendar folders, builds the ordered search list, seeds the user folders and
 * binds the message catalogue. Frame folders set by SetFrameFolders survive a later InitFolders.
 * The relative-path pair converts paths against ProgramFolder in portable copies only.
 */
#include "core/config/folders.h"

#include "core/base/translate.h"
#include "core/config/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessella {

namespace {

TAppFolders gFolders;

QString ProgramFilePath() {
  // Without a QCoreApplication, the path comes from the /proc/self/exe link; "tessella" is used
  // when neither source gives one.
  QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                             : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (exe.isEmpty())
    exe = QStringLiteral("tessella");
  QString name = QFileInfo(exe).fileName();
  // All programs of the suite share one settings file, named after the desktop program.
  if (name.startsWith(QStringLiteral("tessella")) || name.startsWith(QStringLiteral("test_")) ||
      name.startsWith(QStringLiteral("bench")))
    name = QStringLiteral("tessella");
  // The result is the program's own folder with the shared name, so a program named tessella-cli
  // gives its folder plus "tessella".
  return JoinPath(QFileInfo(exe).absolutePath(), name);
}

// An installed copy searches the user's own resources before the bundled ones: every folder
// inside the bundled Resources is preceded by its twin in the user's Resources.
QStringList WithUserResourcesFirst(const QStringList &folders, const QString &bundled, const QString &user) {
  if (user.isEmpty())
    return folders;
  QStringList result;
  for (const QString &folder : folders) {
    // Comparing against bundled plus "/" keeps a sibling such as Resources2 from matching. With
    // bundled R and user U, R/Frames becomes U/Frames followed by R/Frames.
    if (folder == bundled || folder.startsWith(bundled + QLatin1Char('/')))
      result << user + folder.mid(bundled.size());
    result << folder;
  }
  return result;
}

} // namespace

QString JoinPath(const QString &folder, const QString &name) {
  if (folder.isEmpty())
    return name;
  // A folder that ends in either separator is joined without adding one; an empty folder gives the
  // name alone.
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
    return folder + name;
  return folder + QLatin1Char('/') + name;
}

void InitFolders() {
  TAppFolders &f = gFolders;
  const QString programFile = ProgramFilePath();
  const TInstallLayout layout = DecideInstallLayout(CurrentEnvironment(programFile));
  const QFileInfo program(programFile);
  f.Installed = layout.Installed;
  f.ProgramFolder = layout.ProgramFolder;
  f.ProgramName = program.fileName();
  f.ProgramBaseName = program.completeBaseName();
  f.SettingsFile = layout.SettingsFile;
  f.SettingsFolder = layout.SettingsFolder;
  f.ResourcesFolder = layout.ResourcesFolder;
  f.UserResourcesFolder = layout.UserResourcesFolder;
  f.StartFolder = layout.StartFolder;
  // Only unset frame folders are derived, so values from SetFrameFolders survive. Frames is filled
  // first because Scalable and Fixed are built from it.
  if (f.FramesFolder.isEmpty())
    f.FramesFolder = JoinPath(f.ResourcesFolder, QStringLiteral("Frames"));
  if (f.ScalableFramesFolder.isEmpty())
    f.ScalableFramesFolder = JoinPath(f.FramesFolder, QStringLiteral("Scalable"));
  if (f.FixedFramesFolder.isEmpty())
    f.FixedFramesFolder = JoinPath(f.FramesFolder, QStringLiteral("Fixed"));
  f.WidgetsFolder = JoinPath(f.ResourcesFolder, QStringLiteral("Widgets"));
  f.CalendarsFolder = JoinPath(f.WidgetsFolder, QStringLiteral("Calendars"));
  // The list is built after the frame folders so that it holds their final values; its order is
  // the lookup order.
  f.SearchFolders = WithUserResourcesFirst({QStringLiteral("."),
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
                                            f.ProgramFolder},
                                           f.ResourcesFolder, f.UserResourcesFolder);
  // The missing-image picture always comes from the bundled settings folder, never from the
  // user's.
  f.MissingImagePicture = JoinPath(layout.BundledSettingsFolder, QStringLiteral("error_404.png"));
  SeedUserFolders(layout);
  InitTranslation(layout.LocaleFolder);
}

QStringList WithUserResources(const QString &folder) {
  const TAppFolders &f = AppFolders();
  return WithUserResourcesFirst({folder}, f.ResourcesFolder, f.UserResourcesFolder);
}

QString ProgramRelativePath(const QString &path) {
  const TAppFolders &f = AppFolders();
  if (f.Installed || path.isEmpty() || !QDir::isAbsolutePath(path))
    return path;
  // With ProgramFolder P, the path P/Frames/a.png gives Frames/a.png, while a path outside P gives
  // ../ something and is returned unchanged. An absolute result means no relative route exists.
  const QString relative = QDir(f.ProgramFolder).relativeFilePath(QDir::cleanPath(path));
  if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
    return path;
  return relative.isEmpty() ? QStringLiteral(".") : relative;
}

QString ProgramPath(const QString &stored) {
  if (AppFolders().Installed || stored.isEmpty() || QDir::isAbsolutePath(stored))
    return stored;
  // Any relative stored path is joined to ProgramFolder and cleaned, so Frames/a.png turns back
  // into P/Frames/a.png.
  return QDir::cleanPath(QDir(AppFolders().ProgramFolder).filePath(stored));
}

void SetFrameFolders(const QString &scalable, const QString &fixed) {
  // SearchFolders keeps listing the old folders until InitFolders runs again.
  gFolders.ScalableFramesFolder = scalable;
  gFolders.FixedFramesFolder = fixed;
}

const TAppFolders &AppFolders() {
  // An empty ProgramFolder marks the folders as not built yet.
  if (gFolders.ProgramFolder.isEmpty())
    InitFolders();
  return gFolders;
}

} // namespace tessella
