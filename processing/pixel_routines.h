#pragma once
// Pixel routines shared by the effect items: displacement by a per-pixel coordinate table and
// convolution with a square kernel. They read whole scan lines of 32-bit ARGB images (blue byte
// first), write a new image in one pass and keep the source's metadata. An empty source gives
// an empty result.
#include "core/raster/gp_image.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessella {

// One entry per pixel: column x, row y at index y * Width + x. Integer tables fill X and Y;
// smooth tables fill FX and FY (single precision). Entries an effect does not set stay zero.
struct TDisplacementTable {
  int Width = 0;
  int Height = 0;
  std::vector<int32_t> X, Y;
  std::vector<float> FX, FY;

  // A table of zero entries, smooth or integer.
  static TDisplacementTable Create(int width, int height, bool smooth);
  bool IsSmooth() const { return !FX.empty(); }
  size_t Index(int x, int y) const { return size_t(y) * size_t(Width) + size_t(x); }
};

// Destination (x, y) takes the source pixel (x + dx, y + dy); outside the image it stays
// transparent black.
IGPImage DisplaceRelative(const IGPImage &source, const TDisplacementTable &offsets);
// Destination (x, y) takes the source pixel (sx, sy) of the table.
IGPImage DisplaceAbsolute(const IGPImage &source, const TDisplacementTable &coordinates);
// Destination (x, y) takes the bilinear blend of the four pixels around (fx, fy), each step
// truncated to whole bytes; it stays transparent unless all four lie inside the image.
IGPImage DisplaceSmooth(const IGPImage &source, const TDisplacementTable &coordinates);

// Sets every entry of row y of a coordinate table, given as a one-row table of the image's width.
using TRowFill = std::function<void(int y, TDisplacementTable &row)>;
// DisplaceSmooth (smooth) or DisplaceAbsolute of a table made row by row as the rows are
// written, so that no whole-image table is held.
IGPImage DisplaceRows(const IGPImage &source, bool smooth, const TRowFill &fill);

// Convolution with a square kernel of odd side (weights row by row) and a divisor. Pixels whose
// kernel reaches past the border use only the weights inside, divided by their sum (or 1 when
// the sum is below 1). Each colour channel is truncated toward zero and clamped; alpha stays.
// A divisor of 0 or a kernel of even length returns the source itself.
using TKernel = std::vector<int32_t>;
IGPImage Convolve(const IGPImage &source, const TKernel &kernel, int divisor);

// The Gaussian kernel of radius R (R <= 0 takes round(|Q|) + 2) and spread Q, side 2R + 1,
// weights scaled by 1000 and rounded; the divisor is the sum of the weights.
struct TGaussianKernel {
  TKernel Weights;
  int Divisor = 0;
};
TGaussianKernel GaussianKernel(int radius, double q);

// A new ARGB copy of an image with its metadata kept (the frame of the displacement routines).
IGPImage ArgbCopy(const IGPImage &source);

} // namespace tessella
