#pragma once
// The parsed forms of the two kinds of frame: a nine-piece ("scalable") frame, whose skin picture
// is cut into four corners and four edges that are rebuilt around a picture of any size, and a
// fixed frame, one picture with a window that is scaled so that the window fits the picture.
#include "core/raster/gp_image.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tessella {

struct TIntPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// A rectangle as position and size. Plain integers: sizes read from frame files may be anything
// and are checked where they are used.
struct TIntRect {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

struct TFloatRect {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};

struct TScalableFrameInfo {
  QString Version;
  QString Title;
  int32_t Direction = 0; // kept, no effect
  QString filename;      // skin picture
  TIntRect Rect_TL, Rect_TM, Rect_TR, Rect_ML, Rect_MR, Rect_BL, Rect_BM, Rect_BR;
  int32_t StretchMode = 0;  // kept, no effect on nine-piece frames
  TIntPoint ImageOrigin;    // where the picture's top-left corner goes in the result
  TIntRect ExtraSpace;      // Width and Height are added to the picture's size
  bool Transparency = false; // true: the picture goes under the frame; false: over it
  int32_t PaintOrder = 0;    // 0 for descriptions, 1 for binary files; no effect
  IGPImage Image;            // the skin picture
};

// The eight pieces in painting order: top-left, top-middle, top-right, middle-left,
// middle-right, bottom-left, bottom-middle, bottom-right.
enum TFramePiece { fpTL, fpTM, fpTR, fpML, fpMR, fpBL, fpBM, fpBR, fpCount };
inline constexpr std::array<TIntRect TScalableFrameInfo::*, fpCount> kFramePieceFields = {
    &TScalableFrameInfo::Rect_TL, &TScalableFrameInfo::Rect_TM, &TScalableFrameInfo::Rect_TR,
    &TScalableFrameInfo::Rect_ML, &TScalableFrameInfo::Rect_MR, &TScalableFrameInfo::Rect_BL,
    &TScalableFrameInfo::Rect_BM, &TScalableFrameInfo::Rect_BR};

struct TFixedFrameInfo {
  QString Version;
  QString Title;
  int32_t Direction = 0;
  QString Author;
  QString filename;
  TFloatRect Rect_Image;     // not used
  int32_t StretchMode = 0;   // 1 or 2: turn the frame for a portrait picture
  TIntPoint ImageOrigin;     // top-left corner of the window in frame-picture pixels
  TIntRect ExtraSpace;       // Width and Height: the window's size
  bool Transparency = false; // as for nine-piece frames
  int32_t PaintOrder = 1;
  IGPImage Image;            // the frame picture
};

// True when there is no picture to frame (no image, or an image without pixels).
inline bool IsMissingPicture(const IGPImage &picture) { return !picture || picture->IsEmpty(); }

} // namespace tessella
