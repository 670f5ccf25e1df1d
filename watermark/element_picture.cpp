/*
 * Resolves an image element's picture name to a file path and words the warning shown when no such
 * file is found.
 */
#include "watermark/element_picture.h"

#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"

#include <QFileInfo>

namespace tessella {

QString FindElementPicture(const QString &name, TPictureLookup lookup, const QString &sourcePath,
                           const QString &imageFolder) {
  // Literal mode checks only the name itself, with its separators normalized, and returns empty
  // when that is not an existing file.
  if (lookup == TPictureLookup::Literal)
    return QFileInfo(NormalizeSeparators(name)).isFile() ? NormalizeSeparators(name) : QString();
  return LocateResourceFile(name, AppFolders().SearchFolders, sourcePath, imageFolder);
}

QString MissingPictureWarning(const QString &name) {
  return Tr("The picture \"%1\" of an image element was not found; the element is left out.").arg(name);
}

} // namespace tessella
