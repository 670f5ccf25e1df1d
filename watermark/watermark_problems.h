#pragma once
// What keeps a watermark from drawing as it is set, found without a photo: elements that draw
// nothing, fonts that are not installed and pictures that are not there. Each text names the
// element (counted from 0) and says what the composition does instead.
#include "watermark/element_picture.h"
#include "watermark/watermark_item.h"

#include <QStringList>

namespace tessella {

// No element enabled; enabled elements that draw nothing (a text without text or without any
// fill, outline, shadow or background colour, an image naming no picture, opacity 0 away from
// random placement); text fonts that are not installed (a substitute draws them).
QStringList WatermarkDrawProblems(const TWaterMarkItem &watermark);

// Enabled image elements whose pictures are not found as the composition looks them up for a
// photo at sourcePath (none: only the resource folders and the image folder).
QStringList WatermarkPictureProblems(const TWaterMarkItem &watermark, TPictureLookup lookup,
                                     const QString &sourcePath = {}, const QString &imageFolder = {});

// Both of the above.
QStringList WatermarkProblems(const TWaterMarkItem &watermark, TPictureLookup lookup,
                              const QString &sourcePath = {}, const QString &imageFolder = {});

} // namespace tessella
