/*
 * Decides where a running copy of the program keeps its files, and prepares an installed copy's
 * user folders. DecideInstallLayout works only from a TLayoutEnvironment, which CurrentEnvironment
 * fills from the process. It returns either a portable layout that keeps everything in one folder,
 * or an installed layout split between the bundled share tree and the XDG folders. SeedUserFolders
 * acts on an installed layout only.
 */
#include "core/config/install_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessella {

namespace {

const QString kProduct = QStringLiteral("tessella");

QString WithSeparator(const QString &folder) {
  // Callers append names straight onto the result: "/opt/t" becomes "/opt/t/", and "/opt/t/" is
  // returned as it is.
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString XdgFolder(const QString &value, const QString &userHome, const char *fallback) {
  // The XDG rules ignore a relative value.
  if (!value.isEmpty() && QDir::isAbsolutePath(value))
    return QDir::cleanPath(value);
  // An empty or relative value falls back under the home folder: with home "/home/u/",
  // ".local/share" gives "/home/u/.local/share" once cleanPath drops the doubled separator.
  return QDir::cleanPath(userHome + QLatin1Char('/') + QLatin1String(fallback));
}

bool IsPortableFolder(const QString &folder) {
  const QFileInfo settings(folder + QStringLiteral("Settings"));
  // folder already ends in a separator; a copy counts as portable only when Settings is a folder
  // there and the folder itself is writable.
  return settings.isDir() && QFileInfo(folder).isWritable();
}

TInstallLayout PortableLayout(const QString &folder, const QString &programBaseName) {
  TInstallLayout layout;
  layout.ProgramFolder = folder;
  layout.SettingsFile = folder + programBaseName + QStringLiteral(".ini");
  // A portable copy saves settings into the folder it ships, so both fields name one folder;
  // UserResourcesFolder stays empty and Installed stays false.
  layout.SettingsFolder = layout.BundledSettingsFolder = folder + QStringLiteral("Settings");
  layout.ResourcesFolder = folder + QStringLiteral("Resources");
  layout.LocaleFolder = folder + QStringLiteral("locale");
  layout.StartFolder = folder;
  return layout;
}

} // namespace

TLayoutEnvironment CurrentEnvironment(const QString &programFile) {
  return {programFile, qEnvironmentVariable("TESSELLA_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"),
          qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()};
}

TInstallLayout DecideInstallLayout(const TLayoutEnvironment &environment) {
  const QFileInfo program(environment.ProgramFile);
  const QString baseName = program.completeBaseName();
  // TESSELLA_HOME overrides every other test; a relative value is made absolute against the
  // current folder.
  if (!environment.PortableHome.isEmpty())
    return PortableLayout(WithSeparator(QDir(environment.PortableHome).absolutePath()), baseName);
  const QString programFolder = WithSeparator(program.absolutePath());
  // With the program at "/usr/bin/tessella", programFolder is "/usr/bin/", shared is "/usr/share"
  // and bundled is "/usr/share/tessella".
  const QString shared = QDir::cleanPath(programFolder + QStringLiteral("../share"));
  const QString bundled = shared + QLatin1Char('/') + kProduct;
  if (IsPortableFolder(programFolder) || !QFileInfo(bundled).isDir())
    return PortableLayout(programFolder, baseName);

  const QString config = XdgFolder(environment.XdgConfigHome, environment.UserHome, ".config");
  const QString data = XdgFolder(environment.XdgDataHome, environment.UserHome, ".local/share");
  TInstallLayout layout;
  layout.Installed = true;
  layout.ProgramFolder = programFolder;
  layout.SettingsFile = config + QLatin1Char('/') + kProduct + QLatin1Char('/') + baseName + QStringLiteral(".ini");
  layout.SettingsFolder = data + QLatin1Char('/') + kProduct + QStringLiteral("/Settings");
  layout.BundledSettingsFolder = bundled + QStringLiteral("/Settings");
  layout.ResourcesFolder = bundled + QStringLiteral("/Resources");
  layout.UserResourcesFolder = data + QLatin1Char('/') + kProduct + QStringLiteral("/Resources");
  layout.LocaleFolder = shared + QStringLiteral("/locale");
  layout.StartFolder = WithSeparator(QDir::cleanPath(environment.UserHome));
  return layout;
}

void SeedUserFolders(const TInstallLayout &layout) {
  if (!layout.Installed)
    return;
  QDir().mkpath(QFileInfo(layout.SettingsFile).absolutePath());
  QDir().mkpath(layout.UserResourcesFolder);
  // Files are copied only when this call creates the Settings folder, so a folder that already
  // exists, even an empty one, is left alone; a failed mkpath ends quietly.
  if (QFileInfo::exists(layout.SettingsFolder) || !QDir().mkpath(layout.SettingsFolder))
    return;
  const QDir bundled(layout.BundledSettingsFolder);
  for (const QString &name : bundled.entryList(QDir::Files)) {
    const QString target = QDir(layout.SettingsFolder).filePath(name);
    // An existing target is never replaced; a copied file is given owner read-write so later saves
    // can overwrite it.
    if (!QFileInfo::exists(target) && QFile::copy(bundled.filePath(name), target))
      QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
}

} // namespace tessella
