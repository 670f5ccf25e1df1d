#include "core/io/png_chunks.h"

#include <QtEndian>
#include <zlib.h>

namespace tessella {

namespace {

// The header chunk comes first: length, type, 13 bytes of data, CRC.
constexpr qsizetype kHeaderTypeAt = 12;
constexpr qsizetype kHeaderEnd = 8 + 4 + 4 + 13 + 4;
constexpr qsizetype kColourTypeAt = 8 + 4 + 4 + 9;
constexpr uint8_t kColourTypeColourBit = 2;

constexpr qsizetype kIccHeaderSize = 128;
constexpr qsizetype kIccColourSpaceAt = 16;
// The profile's name in the chunk: 1 to 79 printable Latin-1 characters.
constexpr char kProfileName[] = "ICC profile";
constexpr char kDeflate = 0; // the only compression method PNG defines

QByteArray BigEndian32(uint32_t value) {
  QByteArray bytes(4, '\0');
  qToBigEndian(value, bytes.data());
  return bytes;
}

uint32_t Crc32(const QByteArray &bytes) {
  return uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

bool HasHeaderChunk(const QByteArray &png) {
  return IsPngStream(png) && png.size() >= kHeaderEnd && png.mid(kHeaderTypeAt, 4) == "IHDR";
}

bool ProfileFitsPicture(const QByteArray &png, const QByteArray &profile) {
  if (profile.size() < kIccHeaderSize)
    return false;
  const bool colour = uint8_t(png[kColourTypeAt]) & kColourTypeColourBit;
  return profile.mid(kIccColourSpaceAt, 4) == (colour ? "RGB " : "GRAY");
}

} // namespace

bool IsPngStream(const QByteArray &bytes) { return bytes.startsWith(QByteArrayView(kPngSignature, 8)); }

std::optional<TPngSize> PngDeclaredSize(const QByteArray &png) {
  if (!HasHeaderChunk(png))
    return std::nullopt;
  return TPngSize{qFromBigEndian<quint32>(png.constData() + kHeaderTypeAt + 4),
                  qFromBigEndian<quint32>(png.constData() + kHeaderTypeAt + 8)};
}

bool PngChunksFitStream(const QByteArray &png) {
  qsizetype at = 8; // after the signature
  while (at + 8 <= png.size()) {
    const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
    const qsizetype left = png.size() - at - 12; // after length, type and CRC
    if (qsizetype(length) > left)
      return false;
    if (png.mid(at + 4, 4) == "IEND")
      return true;
    at += 12 + qsizetype(length);
  }
  return true; // a stream cut short between chunks is the decoder's to report
}

QByteArray InsertPngChunk(const QByteArray &png, const char *type, const QByteArray &data) {
  if (!HasHeaderChunk(png))
    return png;
  const QByteArray body = QByteArray(type, 4) + data;
  QByteArray out = png;
  out.insert(kHeaderEnd, BigEndian32(uint32_t(data.size())) + body + BigEndian32(Crc32(body)));
  return out;
}

QByteArray InsertPngIccProfile(const QByteArray &png, const QByteArray &profile) {
  if (!HasHeaderChunk(png) || !ProfileFitsPicture(png, profile))
    return png;
  const QByteArray name(kProfileName, sizeof kProfileName); // with its terminating zero
  const QByteArray zlibStream = qCompress(profile).mid(4);  // without Qt's length prefix
  return InsertPngChunk(png, "iCCP", name + kDeflate + zlibStream);
}

QByteArray InsertPngExif(const QByteArray &png, const QByteArray &exifBlock) {
  return exifBlock.isEmpty() ? png : InsertPngChunk(png, "eXIf", exifBlock);
}

} // namespace tessella
