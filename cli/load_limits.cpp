#include "cli/load_limits.h"

#include "cli/output_flags.h"
#include "core/raster/gp_image.h"

namespace tessella::cli {

TOptionDecl MaxPixelsOption() {
  return {"max-pixels", true, false, {}, "N",
          "refuses photos of more pixels (24M, 50000000), before decoding them", QString::number(kMaxImagePixels)};
}

TOptionDecl MemoryLimitOption() {
  return {"memory-limit", true, false, {}, "SIZE",
          "what the photos in flight may take decoded (512M, 4G): a photo waits for room, and one that alone needs "
          "more fails",
          "half of the memory the process may use"};
}

void ApplyMaxPixels(const TCliArgs &parsed) {
  if (!parsed.Has("max-pixels"))
    return;
  const qint64 pixels = ParseScaledNumber("max-pixels", parsed.Value("max-pixels"), "a pixel count such as 24M or 50000000");
  if (pixels > kMaxImagePixels)
    throw ECliUsage(QStringLiteral("--max-pixels takes at most %1").arg(kMaxImagePixels));
  SetMaxImagePixels(pixels);
}

int64_t MemoryLimit(const TCliArgs &parsed) {
  return parsed.Has("memory-limit")
             ? ParseScaledNumber("memory-limit", parsed.Value("memory-limit"), "a size such as 512M or 4G (bytes)")
             : 0;
}

} // namespace tessella::cli
