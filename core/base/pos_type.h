#pragma once
// The anchor of an element on the photo: one of nine places, at random, or none.
#include <cstdint>

namespace tessella {

enum TPosType : uint8_t {
  ptTopLeft,
  ptTopMiddle,
  ptTopRight,
  ptMiddleLeft,
  ptCenter,
  ptMiddleRight,
  ptBottomLeft,
  ptBottomMiddle,
  ptBottomRight,
  ptRandom,
  ptNone,
};

} // namespace tessella
