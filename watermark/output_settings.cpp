/*
 * Copies a watermark's output settings into save options, converting units and spellings where the
 * two differ.
 */
#include "watermark/output_settings.h"

namespace tessella {

void TakeOutputSettings(const TOutputSettings &settings, TSaveOption &options) {
  options.Format = settings.Format;
  options.Quality = settings.Quality;
  options.KeepExif = settings.KeepExif;
  options.StripGps = settings.StripGps;
  options.KeepCopyright = settings.KeepCopyright;
  options.ToSrgb = settings.ToSrgb;
  // A kilobyte here is 1000 bytes, and widening to qint64 first keeps large counts from
  // overflowing: 3000 kB gives 3,000,000 bytes.
  options.MaxBytes = qint64(settings.MaxKilobytes) * 1000;
  options.Resize = settings.Resize;
  options.Rights = settings;
  options.Rights.DataMining = DataMiningCode(settings.DataMining).value_or(settings.DataMining);
  if (!settings.RenameRule.trimmed().isEmpty())
    options.RenameMask = settings.RenameRule;
}

} // namespace tessella
