#pragma once
// The output settings a watermark saves and the window's output page shows: the photo's size,
// format, quality, target file size, metadata choices, conversion to sRGB and the rename rule. A watermark, the output
// page's values and a batch's save options all take them from here, converted in one place.
#include "core/io/image_format.h"
#include "core/io/image_save.h"
#include "core/io/rights_metadata.h"
#include "core/raster/resize_rule.h"

#include <QString>

namespace tessella {

// The rights block is a base, so that the .wmt field table addresses its texts directly.
struct TOutputSettings : TRights {
  IGPImageFormat Format = &kJpegFormat;
  int Quality = 75;
  bool KeepExif = true;
  bool StripGps = false;      // the location goes, the rest of the metadata stays
  bool KeepCopyright = false; // copyright and artist stay when the metadata goes
  bool ToSrgb = false;        // pixels converted from their profile to sRGB
  int MaxKilobytes = 0;       // the largest output file in kB (1000 bytes); 0: no limit
  QString RenameRule;
  TResizeRule Resize;         // the size the photo is published at; none keeps its own
};

// The settings as save options; a blank rule leaves the options' rename mask as it was. The
// rights go over as they are (their macros are expanded per photo), a data-mining code in its
// standard spelling.
void TakeOutputSettings(const TOutputSettings &settings, TSaveOption &options);

} // namespace tessella
