#pragma once
// Values of a .wmt file that load but make an element vanish or cannot be drawn as written (an
// opacity of 1e30, a scale of 1000): each is reported, naming the file, the section, the key and
// the value. Loading goes on with the value; the drawing bounds it.
#include "core/base/error_report.h"
#include "core/config/ini_file.h"

namespace tessella {

void ReportOutOfRangeValues(const TIniFile &ini, IErrorReport &warnings);

} // namespace tessella
