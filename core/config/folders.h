#pragma once
// Where the program keeps its files: beside the program file for a portable copy, in the XDG
// folders for an installed one (install_layout.h decides). Built once at start-up by
// InitFolders; the frame folders may be replaced from the settings file before a second call.
#include "core/io/image_format.h"

#include <QString>
#include <QStringList>

namespace tessella {

struct TAppFolders {
  bool Installed = false;
  QString ProgramFolder;   // with a trailing separator
  QString ProgramName;     // the program file's name
  QString ProgramBaseName; // without extension; names the message catalogue
  QString SettingsFile;    // the program path with ".ini"
  QString SettingsFolder;
  QString ResourcesFolder;
  QString UserResourcesFolder; // installed copies only: searched before ResourcesFolder
  QString StartFolder;         // the image folder of a first start
  QString FramesFolder;
  QString ScalableFramesFolder;
  QString FixedFramesFolder;
  QString WidgetsFolder;
  QString CalendarsFolder;
  QString MissingImagePicture;
  // The folders tried for relative names, in order: twelve, and for an installed copy the
  // user's twin of each bundled resource folder before it.
  QStringList SearchFolders;
};

// The image filter: every extension the loader reads. A file is an image when its extension is
// one of them (FilterTakes).
inline const QString kImageFilter = ReadableImageFilter();

// Builds every folder name. The Frames, Scalable and Fixed folders keep a value already set.
void InitFolders();

// Replaces the Scalable and Fixed frames folders (from the settings file); call InitFolders
// afterwards to rebuild the search list.
// The folder preceded by its twin in the user's Resources when it lies in the bundled Resources
// of an installed copy (the user's own frames, widgets and pictures beside the bundled ones);
// the folder alone otherwise.
QStringList WithUserResources(const QString &folder);

// A path as a portable copy stores it: relative to its program folder when it lies inside
// ("." for the folder itself), so a copy moved elsewhere still finds it; unchanged otherwise and
// in an installed copy. ProgramPath turns a stored path back into a full one.
QString ProgramRelativePath(const QString &path);
QString ProgramPath(const QString &stored);

void SetFrameFolders(const QString &scalable, const QString &fixed);

const TAppFolders &AppFolders();

// Joins a folder and a name with the platform separator (no doubled separator).
QString JoinPath(const QString &folder, const QString &name);

} // namespace tessella
