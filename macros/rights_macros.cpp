/*
 * Expands each rights value except the data-mining code through ExpandTextMacros, with EXIF values
 * from a store local to this call, fed by CaptureExif only when metadata is present.
 */
#include "macros/rights_macros.h"

#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"

namespace tessella {

TRights ExpandRightsMacros(const TRights &rights, const IGPImage &metadata, const QString &sourcePath, int counter) {
  if (rights.IsEmpty())
    return rights;
  TExifStore exif;
  if (metadata)
    CaptureExif(metadata, &exif);
  const TExifValues values = exif.ExifValues();
  // Taken once, so every field dated from now reads the same time.
  const QDateTime now = QDateTime::currentDateTime();
  TRights expanded = rights;
  for (const TRightsField &field : RightsFields())
    if (field.Member != &TRights::DataMining)
      expanded.*field.Member = ExpandTextMacros(rights.*field.Member, &values, sourcePath, now, counter);
  return expanded;
}

} // namespace tessella
