#pragma once
// Turning a photograph upright by its EXIF orientation tag.
#include "core/raster/gp_image.h"
#include "core/raster/quarter_turn.h"

#include <cstdint>

namespace tessella {

constexpr uint32_t kOrientationTag = 0x0112;

// The values of the orientation tag: how the stored rows and columns map onto the picture.
enum TExifOrientation : uint8_t {
  eoNormal = 1,
  eoMirror = 2,          // mirrored left-right
  eoRotate180 = 3,
  eoMirrorRotate180 = 4, // mirrored top-bottom
  eoMirrorRotate270 = 5, // transposed
  eoRotate90 = 6,
  eoMirrorRotate90 = 7,  // transversed
  eoRotate270 = 8,
};

// The turn that makes the image upright: none when its raw format carries no EXIF or its
// orientation tag is missing or not a valid value.
TQuarterTurn UprightTurn(const TGPImage &image);

// Sets the image's orientation tag, when it has one, to upright.
void MarkUpright(TGPImage &image);

// When the image's raw format may carry EXIF and it has an orientation tag: a copy turned
// upright, its tag set to 1. Otherwise the image itself. The copy shares pixels with the input
// only until one of them is written. Raises EGPError when the turn cannot be made (the memory
// for the turned copy cannot be had): a photo is never passed on lying on its side.
IGPImage AutoOrient(const IGPImage &image);

} // namespace tessella
