#pragma once
// A 5 x 5 colour matrix applied to each pixel as the row vector (r, g, b, a, 1), components
// in 0..1: out = in * M. Element [3][3] scales alpha; row 4 adds constant offsets.
#include <QImage>
#include <array>

namespace tessella {

struct TColorMatrix {
  std::array<std::array<float, 5>, 5> M{};

  static TColorMatrix Identity();
  // Identity with alpha scaled by opacity (element [3][3]).
  static TColorMatrix Opacity(float opacity);
  bool IsIdentity() const;
};

// Applies the matrix to every pixel of a 32-bit ARGB image in place, clamping to 0..255.
void ApplyColorMatrix(QImage &image, const TColorMatrix &matrix);

} // namespace tessella
