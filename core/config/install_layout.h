#pragma once
// Which copy of the program is running, and where that copy keeps its files.
//
// A portable copy keeps everything beside the program file: the build tree, a copy unpacked
// into a writable folder that holds Settings/, or the folder TESSELLA_HOME names. An installed
// copy (programs in PREFIX/bin, bundled trees in PREFIX/share/tessella) keeps the user's files
// in the XDG folders: the settings file in $XDG_CONFIG_HOME/tessella, saved watermarks and
// chains in $XDG_DATA_HOME/tessella/Settings, the user's own resources in
// $XDG_DATA_HOME/tessella/Resources, searched before the bundled ones.
#include <QString>

namespace tessella {

// What the decision looks at; CurrentEnvironment() reads it from the running process.
struct TLayoutEnvironment {
  QString ProgramFile;   // the running executable, named as the settings file is named
  QString PortableHome;  // TESSELLA_HOME
  QString XdgConfigHome; // empty: ~/.config
  QString XdgDataHome;   // empty: ~/.local/share
  QString UserHome;
};

struct TInstallLayout {
  bool Installed = false;
  QString ProgramFolder;         // with a trailing separator
  QString SettingsFile;
  QString SettingsFolder;        // where the user's watermarks and chains are saved
  QString BundledSettingsFolder; // the watermarks an installed copy ships (equal when portable)
  QString ResourcesFolder;       // the bundled resources
  QString UserResourcesFolder;   // installed only: the user's own, searched first
  QString LocaleFolder;          // the message catalogues
  QString StartFolder;           // the image folder of a first start
};

TLayoutEnvironment CurrentEnvironment(const QString &programFile);
TInstallLayout DecideInstallLayout(const TLayoutEnvironment &environment);

// An installed copy's first start: creates the user's folders and copies the bundled
// watermarks and chains into a Settings folder that does not exist yet. A user's file is never
// overwritten, and a file the user removed later does not come back. Failures are left to the
// first save, which reports them.
void SeedUserFolders(const TInstallLayout &layout);

} // namespace tessella
