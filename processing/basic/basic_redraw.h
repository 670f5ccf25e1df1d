#pragma once
// The common frame of the basic items: a new transparent 32-bit ARGB bitmap of the result size
// that carries the source's metadata, painted by the item.
#include "core/raster/gp_image.h"

#include <QPainter>
#include <functional>

namespace tessella {

// Paints a new width x height bitmap with draw, with the quality settings (smooth sampling and
// edges) when quality is set, and returns it in 32-bit ARGB with the source's metadata
// (CopyItemMetadata).
IGPImage BasicRedraw(const TGPImage &source, int width, int height, bool quality,
                     const std::function<void(QPainter &)> &draw);

// The redraw of the whole source at its own size and place: an exact copy of its pixels in
// 32-bit ARGB with its metadata (the pixels shared with the source until one of them is written).
IGPImage BasicCopy(const TGPImage &source);

} // namespace tessella
