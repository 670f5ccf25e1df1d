#pragma once
// The mark a watermarked output carries in its XMP: the program that wrote it and, when the
// user keeps metadata, the name of the photo it was made from. A batch that finds the mark on
// an input knows it for one of its own outputs and leaves it alone, so re-running over a
// finished folder never watermarks its own results again.
#include "core/raster/gp_image.h"

#include <QString>
#include <optional>

namespace tessella {

// Adds the mark to the image's XMP packet (other properties stay as they are). With nameSource
// the source's file name (never its folder) is recorded too.
void MarkAsOutput(TGPImage &image, const QString &sourcePath, bool nameSource);

// When the packet carries the mark: the source's file name it records (empty when it names
// none); nothing otherwise, and for a packet that cannot be read.
std::optional<QString> OutputMarkSource(const QByteArray &xmpPacket);

} // namespace tessella
