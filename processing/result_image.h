#pragma once
// New result images for the pixel routines. A fresh picture of several megapixels is touched
// for the first time by the routine that writes it, and faulting its memory in page by page
// costs more than many a routine's own pass; large images are therefore mapped on their own
// and advised to use huge pages.
#include <QImage>

namespace tessella {

// A width x height 32-bit ARGB image of transparent black pixels.
QImage NewArgbImage(int width, int height);

} // namespace tessella
