#pragma once
// Per-channel lookup tables applied on whole scan lines of a 32-bit ARGB image; alpha stays.
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

namespace tessella {

using TChannelLut = std::array<uint8_t, 256>;

// A table built from a function of the value 0..255, its result rounded and clamped to 0..255.
TChannelLut MakeChannelLut(const std::function<double(int value)> &fn);

// Replaces red, green and blue of every pixel through their tables.
void ApplyChannelLuts(QImage &image, const TChannelLut &red, const TChannelLut &green,
                      const TChannelLut &blue);

// Raises EGPError InvalidParameter naming the value unless lo <= value <= hi.
void CheckEffectRange(const char *what, double value, double lo, double hi);

} // namespace tessella
