// Feeds arbitrary bytes to the image loaders. The first byte picks the file's extension: JPEG,
// PNG, BMP, TIFF, WebP, HEIC, AVIF or DNG (the content decides the reader, the extension only
// where content cannot). The metadata is read as a batch plans names, the photo is loaded
// upright as a batch loads it, and its thumbnail made as the file list makes it.
#include "core/io/image_load.h"
#include "core/io/thumbnail.h"
#include "fuzz_world.h"

#include <array>
#include <cstddef>
#include <cstdint>

using namespace tessella;

namespace {
constexpr std::array<const char *, 8> kNames = {"fuzz.jpg",  "fuzz.png",  "fuzz.bmp",  "fuzz.tif",
                                                "fuzz.webp", "fuzz.heic", "fuzz.avif", "fuzz.dng"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const QString path =
      fuzzworld::WriteScratch(QLatin1String(kNames[data[0] % kNames.size()]), fuzzworld::Input(data + 1, size - 1));
  fuzzworld::Tolerate([&] { LoadImageMetadata(path); });
  fuzzworld::Tolerate([&] { LoadUprightImageFile(path); });
  LoadThumbnail(path, 48); // never raises: a file without a thumbnail shows none
  return 0;
}
