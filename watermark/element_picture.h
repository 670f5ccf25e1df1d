#pragma once
// Finding the picture of an image element.
#include <QString>

namespace tessella {

// How image elements find their pictures: through the search folders (single watermark), or
// only as written (multi-watermark mode).
enum class TPictureLookup { Search, Literal };

// The full path of the element picture name, looked up beside the photo being composed, in the
// resource folders and in the image folder (Search), or as written (Literal); empty when there
// is no such file.
QString FindElementPicture(const QString &name, TPictureLookup lookup, const QString &sourcePath,
                           const QString &imageFolder);

// What the composition says when an element's picture is not there.
QString MissingPictureWarning(const QString &name);

} // namespace tessella
