#pragma once
// A small upright picture of a photo for lists: the thumbnail the camera embedded in the EXIF
// data when there is one, else the photo decoded at a reduced scale. Never decodes the photo at
// full size.
#include <QImage>
#include <QString>

namespace tessella {

// Fits within size × size; a null image when the file cannot be read.
QImage LoadThumbnail(const QString &path, int size);

} // namespace tessella
