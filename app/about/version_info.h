#pragma once
// The program's version information: the values the build generated (maker, version, build
// time, copyright) under the names the About box shows them by.
#include <QString>

namespace tessella::app {

struct TVersion {
  // Fills every field from the generated values.
  TVersion();

  QString FCompanyName;
  QString FFileDescription;
  QString FFileVersion;
  QString FInternalName;
  QString FLegalCopyright;
  QString FLegalTradeMarks;
  QString FOriginalFileName;
  QString FProductName;
  QString FProductVersion;
  QString FLastCompiledTime; // "yyyy-mm-dd hh:mm:ss", the time of the sources' last commit
};

} // namespace tessella::app
