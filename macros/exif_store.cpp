/*
 * Keeps one photo's property items and their text forms for macros to read, with one mutex
 * guarding both so that threads can read while another captures. SetExif replaces the items and
 * the text map, and adds the lens from LensModel or from the maker notes. GetExif copies the
 * stored items onto another image, and ExifValues and ExifText read under the lock.
 * PropertyItemText turns a raw value into text according to its type.
 */
#include "macros/exif_store.h"

#include "core/base/translate.h"
#include "core/io/exif_metadata.h"

#include <QLocale>
#include <cstring>

namespace tessella {

namespace {

constexpr uint32_t kLensModel = 42036;

// The photo's lens: LensModel, or else the one its maker's notes name.
QString LensText(const TGPImage &image) {
  if (const TPropertyItem *item = image.GetPropertyItem(kLensModel)) {
    const QString text = PropertyItemText(*item).trimmed();
    if (!text.isEmpty())
      return text;
  }
  return MakerNoteLensName(image);
}

// Copies the first sizeof(T) bytes and returns false for a shorter value, so a truncated item
// gives empty text.
template <typename T> bool ReadFirst(const QByteArray &value, T &out) {
  if (value.size() < qsizetype(sizeof(T)))
    return false;
  std::memcpy(&out, value.constData(), sizeof(T)); // the values are little-endian, as is the host
  return true;
}

QString TextUpToZero(const QByteArray &value) {
  const qsizetype zero = value.indexOf('\0');
  return QString::fromUtf8(zero < 0 ? value : value.left(zero));
}

// A decimal with one digit after the user's decimal separator, without grouping.
QString OneDecimal(double value) {
  return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString RationalText(const QByteArray &value, bool isSigned) {
  uint32_t pair[2];
  if (!ReadFirst(value, pair))
    return {};
  uint32_t v = pair[0], w = pair[1];
  // A common factor of ten is removed once: 10/2500 becomes 1/250, and 28/10 stays as it is and
  // shows as 2.8.
  if (v % 10 == 0 && w % 10 == 0) {
    v /= 10;
    w /= 10;
  }
  // A zero numerator is tested before the denominator, so 0/0 reads "0".
  if (v == 0)
    return QStringLiteral("0");
  if (w == 0)
    return {};
  if (v == w)
    return QStringLiteral("1");
  // A signed numerator stored as 0xFFFFFFFF is shown as the fraction -1/w.
  if (isSigned && int32_t(v) == -1)
    return QStringLiteral("-1/%1").arg(w);
  // Fractions below one stay as v/w (1/250); larger values get one decimal.
  if (v < w)
    return QStringLiteral("%1/%2").arg(v).arg(w);
  const double numerator = isSigned ? double(int32_t(v)) : double(v);
  return OneDecimal(numerator / double(w));
}

template <typename T> QString NumberText(const QByteArray &value) {
  T number{};
  return ReadFirst(value, number) ? QString::number(number) : QString();
}

} // namespace

QString PropertyItemText(const TPropertyItem &item) {
  switch (item.Type) {
  case ptyByte:
    return NumberText<uint8_t>(item.Value);
  case ptyASCII:
  case ptyUndefined:
    return TextUpToZero(item.Value);
  case ptyShort:
    return NumberText<uint16_t>(item.Value);
  case ptyLong:
    return NumberText<uint32_t>(item.Value);
  case ptySLong:
    return NumberText<int32_t>(item.Value);
  case ptyRational:
    return RationalText(item.Value, false);
  case ptySRational:
    return RationalText(item.Value, true);
  default:
    return {};
  }
}

// The 1x1 bitmap holds the property items.
TExifStore::TExifStore() : FImg(CreateBitmap(1, 1)) {}

bool TExifStore::GetExif(const IGPImage &ADest) {
  if (!ADest)
    return false;
  std::lock_guard lock(FMutex);
  for (const TPropertyItem &item : FImg->PropertyItems)
    ADest->SetPropertyItem(item);
  return true;
}

bool TExifStore::SetExif(const IGPImage &ASource) {
  if (!ASource)
    return false;
  // Reads only the source, so it runs before the lock is taken.
  const QString lens = LensText(*ASource);
  std::lock_guard lock(FMutex);
  FImg->PropertyItems.clear();
  FExif.clear();
  for (const TPropertyItem &item : ASource->PropertyItems) {
    FImg->SetPropertyItem(item);
    FExif[item.Id] = TextOf(item.Id);
  }
  // A lens found here replaces LensModel's text, even when the photo has no LensModel item.
  if (!lens.isEmpty())
    FExif[kLensModel] = lens;
  return true;
}

TExifValues TExifStore::ExifValues() const {
  std::lock_guard lock(FMutex);
  return FExif;
}

QString TExifStore::ExifText(uint32_t tag) const {
  std::lock_guard lock(FMutex);
  return TextOf(tag);
}

QString TExifStore::TextOf(uint32_t tag) const {
  if (const TPropertyItem *item = FImg->GetPropertyItem(tag))
    return PropertyItemText(*item);
  // A missing tag gives a translated message naming the tag in upper-case hex, not empty text.
  return FillFormat(Tr("No 0x%4x in EXIF Properties"), {QString::number(tag, 16).toUpper()});
}

} // namespace tessella
