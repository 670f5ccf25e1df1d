#include "watermark/wmt_value_check.h"

#include "core/base/translate.h"

#include <cmath>

namespace tessella {

namespace {

// The range in which a value draws as written.
struct TValueRange {
  const char *Key;
  double Low, High;
};
const TValueRange kValueRanges[] = {
    {"Scale", 1e-4, 100},         {"Opaque", 0, 1},           {"Angle", -36000, 36000},
    {"HMargin", -65535, 65535},   {"VMargin", -65535, 65535}, {"HOffset", -65535, 65535},
    {"VOffset", -65535, 65535},   {"OutlineW", 0, 16384},     {"ShadowW", 0, 16384},
    {"Size", 1, 16384},           {"RelSize", 0, 1000},       {"RelHMargin", -1000, 1000},
    {"RelVMargin", -1000, 1000},  {"RelHOffset", -1000, 1000}, {"RelVOffset", -1000, 1000},
    {"MaxKilobytes", 0, 1000000},
};

} // namespace

void ReportOutOfRangeValues(const TIniFile &ini, IErrorReport &warnings) {
  for (const QString &section : ini.ReadSections())
    for (const TValueRange &range : kValueRanges) {
      const QString key = QString::fromLatin1(range.Key);
      if (!ini.ValueExists(section, key))
        continue;
      const QString text = ini.ReadString(section, key, {});
      double value = 0;
      if (!TextToFloat(text, value)) // an unreadable value takes its default
        continue;
      if (std::isfinite(value) && value >= range.Low && value <= range.High)
        continue;
      warnings.ReportError(Tr("%1: [%2] %3=%4 lies outside %5 to %6; the element may not show.")
                               .arg(ini.FileName(), section, key, text)
                               .arg(range.Low)
                               .arg(range.High));
    }
}

} // namespace tessella
