#pragma once
// Writes the two binary frame formats for tests: the program only reads them.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace frametest {

inline void PutByte(QByteArray &bytes, int offset, uint8_t value) { bytes[offset] = char(value); }

inline void PutInt32(QByteArray &bytes, int offset, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
}

// Consecutive 32-bit values from offset on.
inline void PutInt32s(QByteArray &bytes, int offset, std::initializer_list<int32_t> values) {
  for (int32_t value : values) {
    PutInt32(bytes, offset, value);
    offset += 4;
  }
}

// A length byte followed by the text.
inline void PutShortString(QByteArray &bytes, int offset, const QByteArray &text) {
  PutByte(bytes, offset, uint8_t(text.size()));
  bytes.replace(offset + 1, text.size(), text);
}

inline QByteArray EncodePng(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

struct TNlfFields {
  uint8_t StretchMode = 0;
  uint8_t Transparency = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t ExtraWidth = 0, ExtraHeight = 0;
  std::array<std::pair<int32_t, int32_t>, 8> Pieces{}; // width, height from top-left to bottom-right
};

// A ".nlf" file: 117-byte header, then the skin picture. Bytes that are not read hold 0xA5.
inline QByteArray WriteScalableFrameFile(const TNlfFields &f, const QByteArray &picture) {
  QByteArray bytes(117, char(0xA5));
  PutShortString(bytes, 0, "nEOiMAGING Luxus Frame");
  PutByte(bytes, 33, f.StretchMode);
  PutByte(bytes, 36, f.Transparency);
  PutInt32s(bytes, 37, {f.OriginX, f.OriginY, f.ExtraWidth, f.ExtraHeight});
  for (int i = 0; i < 8; ++i)
    PutInt32s(bytes, 53 + 8 * i, {f.Pieces[i].first, f.Pieces[i].second});
  return bytes + picture;
}

struct TNlf2Fields {
  QByteArray Author;
  int32_t Transparency = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t WindowWidth = 0, WindowHeight = 0;
  int32_t StretchMode = 0;
};

// A ".nlf2" file: 264-byte header, then the frame picture. Bytes that are not read hold 0xA5.
inline QByteArray WriteFixedFrameFile(const TNlf2Fields &f, const QByteArray &picture) {
  QByteArray bytes(264, char(0xA5));
  PutShortString(bytes, 0, "nEOiMAGING Crystal Frame");
  PutShortString(bytes, 36, f.Author);
  PutInt32s(bytes, 240,
            {f.Transparency, f.OriginX, f.OriginY, f.WindowWidth, f.WindowHeight, f.StretchMode});
  return bytes + picture;
}

} // namespace frametest
