/*
 * Fills a version record from build-time macros and a few fixed strings each time one is
 * constructed, so callers simply create a TVersion wherever they need one of its values.
 */
#include "app/about/version_info.h"

#include "version.h"

namespace tessella::app {

TVersion::TVersion()
    : FCompanyName(QStringLiteral(TESSELLA_MAKER)),
      FFileDescription(QStringLiteral("Watermarks photographs in batches")),
      FFileVersion(QStringLiteral(TESSELLA_VERSION)),
      FInternalName(QStringLiteral("tessella")),
      FLegalCopyright(QStringLiteral(TESSELLA_COPYRIGHT)),
      // FLegalTradeMarks stays empty: the program claims no trade mark.
      FOriginalFileName(QStringLiteral("tessella")),
      FProductName(QStringLiteral("Tessella")),
      FProductVersion(QStringLiteral(TESSELLA_VERSION)),
      FLastCompiledTime(QStringLiteral(TESSELLA_BUILD_TIME)) {}

} // namespace tessella::app
