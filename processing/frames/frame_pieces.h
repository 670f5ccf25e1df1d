#pragma once
// Placing the eight pieces of a nine-piece frame inside its skin picture.
#include "processing/frames/frame_info.h"

namespace tessella {

// Sets the X and Y of every piece from the widths and heights already in info and the size of
// info.Image: corners in the skin's corners, edges beside them. Raises EFrameError (naming
// fileName) when a size is negative or larger than the skin.
void PlaceFramePieces(TScalableFrameInfo &info, const QString &fileName);

} // namespace tessella
