#include "watermark/wmt_value_check.h"

#include "core/base/translate.h"
#include "watermark/relative_size_fields.h"
#include "watermark/text_style_fields.h"
#include "watermark/watermark_fields.h"

#include <cmath>

namespace tessella {

namespace {

// Reports the key's value when it is present, readable and outside the limits.
void ReportOutOfRange(const TIniFile &ini, const QString &section, const char *key, const TValueLimits &limits,
                      IErrorReport &warnings) {
  const QString name = QString::fromLatin1(key);
  if (limits.Any() || !ini.ValueExists(section, name))
    return;
  const QString text = ini.ReadString(section, name, {});
  double value = 0;
  if (!TextToFloat(text, value)) // an unreadable value takes its default
    return;
  if (std::isfinite(value) && value >= limits.Low && value <= limits.High)
    return;
  warnings.ReportError(Tr("%1: [%2] %3=%4 lies outside %5 to %6; the element may not show.")
                           .arg(ini.FileName(), section, name, text)
                           .arg(limits.Low)
                           .arg(limits.High));
}

} // namespace

void ReportOutOfRangeValues(const TIniFile &ini, IErrorReport &warnings) {
  for (const QString &section : ini.ReadSections()) {
    for (const TItemField &field : WatermarkFields())
      ReportOutOfRange(ini, section, field.Key, field.Limits, warnings);
    for (const TRelativeSizeField &field : RelativeSizeFields())
      ReportOutOfRange(ini, section, field.Key, field.Limits, warnings);
    for (const TTextStyleField &field : TextStyleFields())
      ReportOutOfRange(ini, section, field.Key, field.Limits, warnings);
  }
}

} // namespace tessella
