/*
 * Declares and reads the two options that bound photo loading. --max-pixels sets a process-wide
 * pixel limit, capped at kMaxImagePixels. --memory-limit gives the batch a budget in bytes. Both
 * read their value through ParseScaledNumber with 0 allowed, but 0 means something different for
 * each.
 */
#include "cli/load_limits.h"

#include "cli/output_flags.h"
#include "core/raster/gp_image.h"

#include <limits>

namespace tessella::cli {

TOptionDecl MaxPixelsOption() {
  return {"max-pixels", true, false, {}, "N",
          "refuses photos of more pixels (24M, 50000000; 0: the largest the program takes), before decoding them", QString::number(kMaxImagePixels)};
}

TOptionDecl MemoryLimitOption() {
  return {"memory-limit", true, false, {}, "SIZE",
          "what the photos in flight may take decoded (512M, 4G; 0: no limit): a photo waits for room, and one that "
          "alone needs more fails",
          "half of the memory the process may use"};
}

void ApplyMaxPixels(const TCliArgs &parsed) {
  if (!parsed.Has("max-pixels"))
    return;
  qint64 pixels = ParseScaledNumber("max-pixels", parsed.Value("max-pixels"), "a pixel count such as 24M or 50000000", true);
  // For --max-pixels, 0 asks for the largest the program takes, so it becomes kMaxImagePixels
  // rather than no limit.
  if (pixels == 0)
    pixels = kMaxImagePixels;
  if (pixels > kMaxImagePixels)
    throw ECliUsage(QStringLiteral("--max-pixels takes at most %1").arg(kMaxImagePixels));
  SetMaxImagePixels(pixels);
}

int64_t MemoryLimit(const TCliArgs &parsed) {
  if (!parsed.Has("memory-limit"))
    return 0;
  const qint64 bytes = ParseScaledNumber("memory-limit", parsed.Value("memory-limit"), "a size such as 512M or 4G (bytes)", true);
  return bytes > 0 ? bytes : std::numeric_limits<int64_t>::max(); // 0: no limit
}

} // namespace tessella::cli
