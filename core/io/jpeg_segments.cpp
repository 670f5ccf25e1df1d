/*
 * Walks the segments after SOI, using each one's big-endian length to step to the next, and stops
 * at the first segment that is incomplete or neither APPn nor COM. ApplicationSegments collects
 * that leading run minus JFIF. One insert splices after a leading JFIF segment; the other splices
 * after the whole run.
 */
#include "core/io/jpeg_segments.h"

#include <cstdint>

namespace tessella {

namespace {

constexpr uint8_t kMarkerSOI = 0xD8, kMarkerAPP0 = 0xE0, kMarkerAPP15 = 0xEF, kMarkerCOM = 0xFE;
constexpr qsizetype kFirstSegment = 2; // after SOI

// The length of the segment at pos (marker included), or 0 when there is no whole one.
qsizetype SegmentLength(const QByteArray &jpeg, qsizetype pos) {
  // Four bytes hold the marker and the length; a segment running past the end also gives 0, which
  // ends every walk.
  if (pos + 4 > jpeg.size() || uint8_t(jpeg[pos]) != 0xFF)
    return 0;
  // The stored length counts itself but not the two marker bytes: FF E1 00 10 starts an 18-byte
  // segment.
  const qsizetype length = 2 + (qsizetype(uint8_t(jpeg[pos + 2])) << 8 | uint8_t(jpeg[pos + 3]));
  return pos + length <= jpeg.size() ? length : 0;
}

bool IsApplicationSegment(const QByteArray &jpeg, qsizetype pos) {
  const auto marker = uint8_t(jpeg[pos + 1]);
  return (marker >= kMarkerAPP0 && marker <= kMarkerAPP15) || marker == kMarkerCOM;
}

bool IsJfifSegment(const QByteArray &jpeg, qsizetype pos) {
  return uint8_t(jpeg[pos + 1]) == kMarkerAPP0 && jpeg.mid(pos + 4, 5) == QByteArray("JFIF\0", 5);
}

} // namespace

bool IsJpegStream(const QByteArray &bytes) {
  return bytes.size() > 4 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == kMarkerSOI;
}

QByteArray ApplicationSegments(const QByteArray &jpeg) {
  QByteArray segments;
  qsizetype length = 0;
  for (qsizetype pos = kFirstSegment; (length = SegmentLength(jpeg, pos)) && IsApplicationSegment(jpeg, pos);
       pos += length)
    if (!IsJfifSegment(jpeg, pos))
      segments += jpeg.mid(pos, length);
  return segments;
}

QByteArray InsertAfterJfif(const QByteArray &jpeg, const QByteArray &segments) {
  const qsizetype jfif = SegmentLength(jpeg, kFirstSegment);
  // When the first segment is not JFIF, the segments go straight after SOI.
  const qsizetype at = jfif && IsJfifSegment(jpeg, kFirstSegment) ? kFirstSegment + jfif : kFirstSegment;
  QByteArray out;
  out.reserve(jpeg.size() + segments.size());
  out.append(jpeg.constData(), at).append(segments).append(jpeg.constData() + at, jpeg.size() - at);
  return out;
}

QByteArray InsertAfterApplicationSegments(const QByteArray &jpeg, const QByteArray &segments) {
  qsizetype at = kFirstSegment;
  for (qsizetype length = 0; (length = SegmentLength(jpeg, at)) && IsApplicationSegment(jpeg, at);)
    at += length;
  // The run stops before the tables or the frame, or at an incomplete segment, so the segments
  // land there.
  return jpeg.left(at) + segments + jpeg.mid(at);
}

} // namespace tessella
