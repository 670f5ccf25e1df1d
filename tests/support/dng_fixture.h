#pragma once
// A small camera raw file made in the test: an uncompressed DNG holding a Bayer mosaic of a
// flat colour, with a camera name and an orientation tag.
#include <QByteArray>
#include <QColor>

namespace testsupport {

// width and height even; orientation as the EXIF tag (1 = upright, 6 = turned 90 degrees). A
// preview JPEG, when given, is stored in a second directory as cameras store theirs.
QByteArray MosaicDng(int width, int height, QColor colour, int orientation = 1, const QByteArray &previewJpeg = {});

} // namespace testsupport
