#pragma once
// Camera raw files (DNG and the makers' raw formats) through LibRaw.
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"

#include <QByteArray>
#include <QString>

namespace tessella {

// How a raw file becomes a picture. The default is the full demosaic at the camera's white
// balance: it always gives the full sensor size and the same rendering for every camera,
// whereas embedded previews are missing, smaller than the sensor or rendered by the camera's
// own taste in many files. The preview is several times faster where a full-size one exists.
// A small view (a list thumbnail) takes the embedded preview whatever its size.
enum class TRawDecode { Demosaic, PreferPreview, AnyPreview };

// The rendering used when a caller does not choose (process-wide; the command line sets it).
void SetRawDecode(TRawDecode mode);
TRawDecode RawDecodeMode();

// Signatures of raw files that are not TIFF-based (TIFF-based ones are told by their extension).
bool IsRawStream(const QByteArray &bytes);

// The picture upright, with the file's metadata (orientation tag reset to 1). With a rule that
// reduces the picture to at most half its size, the picture may come reduced while it covers
// the rule's size: developed at half size, or with previews preferred, the embedded preview
// when it shows the whole picture at least that large. Raises EGPError naming the file for
// damaged, unsupported or absurd files.
IGPImage DecodeRaw(const QByteArray &bytes, const QString &name, TRawDecode mode = RawDecodeMode(),
                   const TResizeRule &shrinkFor = {});

} // namespace tessella
