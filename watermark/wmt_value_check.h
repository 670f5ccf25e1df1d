#pragma once
// Values of a .wmt file that load but make an element vanish or cannot be drawn as written (an
// opacity of 1e30, a scale of 1000): each is reported, naming the file, the section, the key and
// the value. Loading goes on with the value; the drawing bounds it.
#include "core/base/error_report.h"
#include "core/config/ini_file.h"

namespace tessella {

// The range in which a field's value draws as written, declared with the field in its table;
// a value outside it loads but is reported. Empty (Low above High) where any value draws.
struct TValueLimits {
  double Low = 1, High = 0;
  bool Any() const { return Low > High; }
};

// Checks every section against the limits of the [Watermark], relative-size and text-style
// tables: an element section holds the same keys as the sections that give its defaults.
void ReportOutOfRangeValues(const TIniFile &ini, IErrorReport &warnings);

} // namespace tessella
