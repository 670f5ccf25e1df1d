#pragma once
// The output encoders. Each format is one shared object, compared by identity, as the output
// options hold it.
#include "core/raster/gp_image.h"

#include <QString>
#include <array>

namespace tessella {

struct TGPImageFormat {
  TRawFormat Raw;
  const char *Extension; // with the dot, as output files get it
  const char *QtName;    // the Qt writer's format name
  const char *Caption;   // the entry of the output-format list (English; translate to show)
  const char *CliName;   // the command line's name for it
};
using IGPImageFormat = const TGPImageFormat *;

extern const TGPImageFormat kJpegFormat;
extern const TGPImageFormat kPngFormat;
extern const TGPImageFormat kBmpFormat;

// The choices of the output-format list, in its order.
inline const std::array<IGPImageFormat, 3> kOutputFormats = {&kJpegFormat, &kPngFormat, &kBmpFormat};

// The extension an output file gets: the format's, ".jpg" for anything else.
QString FormatExtension(IGPImageFormat format);

// The format with that command-line name ("jpeg", "png", "bmp"), or nullptr.
IGPImageFormat FindFormat(const QString &cliName);

} // namespace tessella
