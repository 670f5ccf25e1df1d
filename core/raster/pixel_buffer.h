#pragma once
// Pixel buffers for decoded photographs. A 12-megapixel buffer is about 48 MB; touching it page
// by page with ordinary 4 KiB pages costs about as much as decoding a JPEG into it. Buffers are
// therefore mapped on 2 MiB boundaries and marked for transparent huge pages, and a couple of
// released buffers are kept for the next image of the same size.
#include <QImage>

namespace tessella {

// A new, uninitialised W x H image in 32-bit ARGB whose pixels live in a huge-page mapping,
// released when the last QImage sharing it goes. Raises EGPError for an absurd size or when
// the memory cannot be had.
QImage AllocatePixelBuffer(int width, int height);

// A W x H 32-bit ARGB image for a routine that writes every pixel itself: uninitialised, a
// pixel buffer as above when it is large, an ordinary image when small.
QImage AllocateArgbImage(int width, int height);

// The same, cleared to transparent black.
QImage NewArgbImage(int width, int height);

// Marks the whole 2 MiB pages inside [data, data + length) for transparent huge pages, for a
// large buffer that is about to be filled (a photo file read whole). Harmless on small ones.
void AdviseHugePages(void *data, size_t length);

} // namespace tessella
