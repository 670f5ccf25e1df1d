/*
 * Assembles JUMBF boxes, each a big-endian length, a four-letter type and a payload, and nests
 * them into superboxes that open with a description box. From these it builds a two-manifest
 * store, splits the store into APP11 segments, and splices the segments into a JPEG straight after
 * its first two bytes.
 */
#include "support/c2pa_fixture.h"

#include "support/image_fixtures.h"
#include "support/test_support.h"

namespace testsupport {

namespace {

QByteArray BigEndian(uint32_t value, int size) {
  QByteArray bytes(size, '\0');
  // Fills from the last byte backwards, shifting out eight bits each step; 300 in two bytes gives
  // 0x01 0x2C.
  for (int i = size - 1; i >= 0; --i, value >>= 8)
    bytes[i] = char(value & 0xFF);
  return bytes;
}

} // namespace

QByteArray JumbfBox(const char *type, const QByteArray &payload) {
  // The length counts the 8 header bytes as well, so a 26-byte payload gives 34.
  return BigEndian(uint32_t(8 + payload.size()), 4) + type + payload;
}

QByteArray JumbfSuperbox(const char *typeCode, const char *label, const QByteArray &contents) {
  const QByteArray uuid = QByteArray(typeCode, 4) + QByteArray("\x00\x11\x00\x10\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
  return JumbfBox("jumb", JumbfBox("jumd", uuid + '\x03' + QByteArray(label) + '\0') + contents);
}

QByteArray ManifestStore(qsizetype padding) {
  const QByteArray claim = JumbfBox("json", R"({"claim_generator":"test"})");
  return JumbfSuperbox("c2pa", "c2pa",
                       JumbfSuperbox("c2ma", "urn:uuid:0a0b-first", claim) +
                           JumbfSuperbox("c2ma", "urn:uuid:0c0d-active", claim + JumbfBox("free", QByteArray(padding, 'p'))));
}

QByteArray App11Segments(const QByteArray &jumbf, uint16_t instance) {
  // 65535 is the largest segment length; taking away the listed fields leaves 65525 bytes of data
  // in each packet.
  constexpr qsizetype kRoom = 65535 - 2 - 2 - 2 - 4; // after the length, "JP", instance and sequence
  QByteArray segments;
  qsizetype at = 0;
  for (uint32_t z = 1; at < jumbf.size(); ++z) {
    // Packets after the first repeat the box's first 8 bytes, which takes room from the part. A
    // 100000-byte store gives 65525 bytes in the first packet, then 8 + 34475 in the second.
    const QByteArray head = z == 1 ? QByteArray() : jumbf.left(8);
    const QByteArray part = jumbf.mid(at, kRoom - head.size());
    at += part.size();
    segments += QByteArray("\xFF\xEB", 2) + BigEndian(uint32_t(2 + 2 + 2 + 4 + head.size() + part.size()), 2) + "JP" +
                BigEndian(instance, 2) + BigEndian(z, 4) + head + part;
  }
  return segments;
}

QString SignedJpeg(const QString &path, const QByteArray &segments) {
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(4, 2, 8), path));
  // The first two bytes are kept in front, so the segments land right after them.
  return WriteFile(path, jpeg.left(2) + segments + jpeg.mid(2));
}

} // namespace testsupport
