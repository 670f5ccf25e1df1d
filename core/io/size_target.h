#pragma once
// Meeting a file-size target through an encoder's quality at a bounded cost. The file's size is
// predicted from encodes of a small sample of the picture (tiles spread over it, at full
// resolution, so that the bytes per pixel are the picture's), corrected by each encode of the
// whole picture; at most two whole encodes settle the quality, where a search by halves took
// seven.
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QImage>
#include <functional>

namespace tessella {

// Encodes an image into a file's bytes at a quality of 1..100.
using TQualityEncoder = std::function<QByteArray(const TGPImage &image, int quality)>;

// The file at the highest quality up to `quality` that fits into maxBytes, as far as the
// prediction finds it, after one encode of the whole picture when that quality fits and at
// most two when a fitting one is found, more only when the picture misleads the prediction
// twice. The file never exceeds maxBytes. Raises ETessellaError when even the lowest quality
// does not fit.
QByteArray EncodeWithinSize(const TGPImage &image, int quality, qint64 maxBytes, const TQualityEncoder &encode);

// What the prediction encodes: a grid of tiles taken from across the picture, put side by side,
// about a twenty-fifth of its pixels; the picture itself when it is too small to sample.
QImage SizeSample(const QImage &pixels);

} // namespace tessella
