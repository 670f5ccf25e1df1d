#pragma once
// The rights block of one photo: the macros in its values ("<YYYY/>", "<name/>", EXIF tags)
// expanded with that photo's own EXIF and file facts, as texts and rename rules are.
#include "core/io/rights_metadata.h"
#include "core/raster/gp_image.h"

#include <QString>

namespace tessella {

// The rights with every value but the data-mining code expanded for the photo (its metadata,
// which may have no pixels; null for none) and its number in the run (0 for none).
TRights ExpandRightsMacros(const TRights &rights, const IGPImage &metadata, const QString &sourcePath, int counter);

} // namespace tessella
