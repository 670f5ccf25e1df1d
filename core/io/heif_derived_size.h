#pragma once
// The output size that a derived HEIF image (a grid of tiles, an overlay of images) declares in
// its own data. libheif allocates a picture of that size before it decodes the first tile,
// whatever the image's size property says, so a few hundred bytes could make it take gigabytes:
// the reader checks this size first.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace tessella {

struct THeifOutputSize {
  int64_t Width = 0, Height = 0;
};

// The declared output size of the item when it is a grid or an overlay; nothing for a coded
// image, or when the file's boxes do not lead to the item's data (libheif then reports them).
std::optional<THeifOutputSize> HeifDerivedOutputSize(const QByteArray &bytes, uint32_t itemId);

} // namespace tessella
