#pragma once
// Whether a photo needs its alpha channel when it is written.
#include <QImage>

namespace tessella {

// True when the 32-bit image has no alpha channel or every pixel in it is fully opaque.
bool IsOpaque(const QImage &pixels);

} // namespace tessella
