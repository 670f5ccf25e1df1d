#pragma once
// Loads the picture of a frame (a skin or a fixed frame's picture) from a file or from the
// bytes embedded in a binary frame file.
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QString>

namespace tessella {

// The decoded picture in 32-bit ARGB, or null when it cannot be decoded or is larger than the
// program accepts.
IGPImage LoadSkinPicture(const QString &fileName);
IGPImage LoadSkinPicture(const QByteArray &bytes);

} // namespace tessella
