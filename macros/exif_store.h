#pragma once
// An image's EXIF properties as text, keyed by tag number, for the macros of watermark texts
// and rename rules. A store holds the tags of the image captured last: capturing an image replaces
// whatever an earlier one left, so a photo's macros never see another photo's tags. One store may
// be fed from several threads.
#include "core/raster/gp_image.h"
#include "macros/exif_values.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace tessella {


class IExifStore {
public:
  virtual ~IExifStore() = default;
  // Sets every captured property item on ADest; false when ADest is missing.
  virtual bool GetExif(const IGPImage &ADest) = 0;
  // Captures every property item of ASource with its text in place of what the store held;
  // false (the store unchanged) when ASource is missing.
  virtual bool SetExif(const IGPImage &ASource) = 0;
  // The texts by tag number (a snapshot). LensModel (42036) holds the lens the maker's notes
  // name when a photo has no LensModel of its own.
  virtual TExifValues ExifValues() const = 0;
  // The text of one captured tag.
  virtual QString ExifText(uint32_t tag) const = 0;
};

class TExifStore : public IExifStore {
public:
  TExifStore();
  bool GetExif(const IGPImage &ADest) override;
  bool SetExif(const IGPImage &ASource) override;
  TExifValues ExifValues() const override;
  QString ExifText(uint32_t tag) const override;

private:
  QString TextOf(uint32_t tag) const; // FMutex held
  mutable std::mutex FMutex;
  IGPImage FImg; // a 1 x 1 bitmap holding the captured property items
  TExifValues FExif;
};

// The text of one property item's first value: numbers in decimal, text up to its first zero
// byte, rationals reduced as a photographer reads them ("1/250", "2.8", "-1/3"); the empty text
// for types without a text form or values too short for their type.
QString PropertyItemText(const TPropertyItem &item);

} // namespace tessella
