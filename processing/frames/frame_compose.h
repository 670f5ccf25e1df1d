#pragma once
// Building the framed picture from a parsed frame.
#include "core/raster/gp_image.h"
#include "processing/frames/frame_info.h"

namespace tessella {

// A nine-piece frame: the result is the picture's size plus info.ExtraSpace; the picture goes
// at info.ImageOrigin, under the frame when info.Transparency is set and over it otherwise.
// Corners are drawn once, edges repeat their piece along their length (cut at the end), the
// centre is never painted. Returns the picture itself when it or the skin is missing. Raises
// EFrameError when a piece lies outside the skin or the result size is impossible.
IGPImage ComposeScalableFrame(const IGPImage &picture, const TScalableFrameInfo &info);

// A fixed frame: the frame picture is scaled (and, for a portrait picture with StretchMode 1 or
// 2, turned clockwise or anticlockwise) so that its window fits the picture on the tighter side;
// the picture keeps its size and is centred on the window. Returns the picture itself when it or
// the frame picture is missing, or when the window's width or height is 0. Raises EFrameError
// when the result size is impossible (a negative window, say).
IGPImage ComposeFixedFrame(const IGPImage &picture, const TFixedFrameInfo &info);

} // namespace tessella
