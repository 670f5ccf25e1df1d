#pragma once
// The output encoders and the readable extensions. Each output format is one shared object,
// compared by identity, as the output options hold it; the window's format list, the watermark
// file's format name, the command line's --format and the image filter all come from the tables
// here.
#include "core/raster/gp_image.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tessella {

// The codec that writes a format.
enum class TEncoder { Jpeg, Qt, WebpLossy, WebpLossless, Avif, Heic, Tiff };

struct TGPImageFormat {
  TRawFormat Raw;
  const char *Extension; // with the dot, as output files get it
  const char *QtName;    // the Qt writer's format name (for the formats Qt writes)
  const char *Caption;   // the entry of the output-format list (English; translate to show)
  const char *CliName;   // the command line's name for it
  const char *FileName;  // the watermark file's name for it
  TEncoder Encoder;
  bool HasQuality;       // the quality setting changes the file (and a target size can be met)
  bool HoldsMetadata;    // EXIF, XMP and the ICC profile can be stored in the file
};
using IGPImageFormat = const TGPImageFormat *;

extern const TGPImageFormat kJpegFormat;
extern const TGPImageFormat kPngFormat;
extern const TGPImageFormat kBmpFormat;
extern const TGPImageFormat kWebpFormat;
extern const TGPImageFormat kWebpLosslessFormat;
extern const TGPImageFormat kAvifFormat;
extern const TGPImageFormat kTiffFormat;
extern const TGPImageFormat kHeicFormat;

// The choices of the output-format list, in its order (the first three as they always were).
inline const std::array<IGPImageFormat, 8> kOutputFormats = {
    &kJpegFormat, &kPngFormat,  &kBmpFormat,  &kWebpFormat,
    &kWebpLosslessFormat, &kAvifFormat, &kTiffFormat, &kHeicFormat};

// Whether this build and machine can write the format (HEIC needs an HEVC encoder).
bool CanWriteFormat(IGPImageFormat format);

// The extension an output file gets: the format's, ".jpg" for anything else.
QString FormatExtension(IGPImageFormat format);

// The format with that command-line name ("jpeg", "png", "webp", ...), or nullptr.
IGPImageFormat FindFormat(const QString &cliName);
// The format with that watermark-file name, compared without regard to case, or nullptr.
IGPImageFormat FindFormatByFileName(const QString &fileName);
// The format an output file of that extension (".webp", "TIF", ...) is written in, or nullptr.
IGPImageFormat FindFormatByExtension(const QString &extension);

// Every extension the loader reads, lower case with the dot: photos, scans and camera raw files.
const QStringList &ReadableExtensions();
// Camera raw extensions among them: these files go to the raw decoder.
bool IsRawExtension(const QString &extension);
// The readable extensions as a file filter ("*.jpg;*.jpeg;...").
QString ReadableImageFilter();

} // namespace tessella
