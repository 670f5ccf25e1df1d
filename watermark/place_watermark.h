#pragma once
// Placing one rendered element on a photo: scaled, anchored (or at random, or tiled over the
// whole photo), rotated and faded.
#include "core/raster/gp_image.h"
#include "watermark/job_context.h"
#include "watermark/watermark_item.h"

#include <functional>

namespace tessella {

// Runs an element's picture through a processing chain before it is placed.
using TElementProcessor = std::function<IGPImage(const IGPImage &)>;

// Draws the element onto the photo in place. Does nothing when either is empty. An untiled
// placement records itself as the context's last placement.
void PlaceWatermark(const IGPImage &element, const IGPImage &photo, const TElementProcessor *chain,
                    const TWaterMarkPlacement &placement, TJobContext &context);

} // namespace tessella
