/*
 * Finds a C2PA manifest store in JPEG, PNG, WebP and ISO base media files by walking each
 * container's own structure, and writes one back into freshly encoded JPEG, PNG and BMFF bytes. A
 * small box reader (BoxAt, ForEachBox, DescriptionOf) parses JUMBF and BMFF boxes with bounds
 * checks and yields nothing on damage; IsStore accepts a superbox whose description names the c2pa
 * type. FindC2paStore picks the container by its signature. A JPEG's APP11 segments are also kept
 * as they were, so WithC2paStore can insert them unchanged; otherwise JumbfApp11Segments splits
 * the box afresh.
 */
#include "core/io/c2pa_store.h"

#include "core/base/translate.h"
#include "core/io/jpeg_segments.h"
#include "core/io/png_chunks.h"

#include <QtEndian>
#include <map>
#include <optional>

namespace tessella {

namespace c2pa_store {

// JUMBF type UUIDs are a four-letter code followed by this suffix (ISO/IEC 19566-5).
constexpr char kJumbfUuidSuffix[] = "\x00\x11\x00\x10\x80\x00\x00\xAA\x00\x38\x9B\x71";
constexpr qsizetype kUuidSize = 16;
// The user type of the uuid box that holds the store in ISO base media files (HEIF, AVIF).
constexpr char kBmffC2paUuid[] = "\xD8\xFE\xC3\xD6\x1B\x0E\x48\x3C\x92\x97\x58\x28\x87\x7E\xC4\x81";
constexpr char kBmffPurpose[] = "manifest";

// A JPEG APP11 segment: marker, length, common identifier "JP", box instance, packet sequence
// number; then box bytes.
constexpr uint8_t kMarkerApp11 = 0xEB, kMarkerSos = 0xDA, kMarkerEoi = 0xD9;
constexpr qsizetype kApp11HeadSize = 2 + 2 + 2 + 2 + 4;
constexpr qsizetype kMaxSegmentLength = 0xFFFF; // the length field counts itself
constexpr uint16_t kJpegCommonId = 0x4A50;     // "JP"
constexpr qsizetype kBoxHeaderSize = 8;

QByteArray JumbfUuid(const char (&code)[5]) { return QByteArray(code, 4) + QByteArray(kJumbfUuidSuffix, 12); }

uint32_t Be32(const QByteArray &bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }
uint16_t Be16(const QByteArray &bytes, qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); }

// Writes the low `size` bytes of value, most significant first, and drops higher bits: value
// 0x10203 with size 2 gives the bytes 02 03.
QByteArray BigEndian(uint64_t value, int size) {
  QByteArray bytes(size, '\0');
  for (int i = size - 1; i >= 0; --i, value >>= 8)
    bytes[i] = char(value & 0xFF);
  return bytes;
}

struct TBox {
  QByteArray Type;
  qsizetype HeaderSize = 0; // 8, or 16 with a 64-bit length
  qsizetype Begin = 0, End = 0; // the whole box within its parent's bytes
};

// The box at `at`, which must end within `end`; nothing for a damaged one.
std::optional<TBox> BoxAt(const QByteArray &bytes, qsizetype at, qsizetype end) {
  if (at + kBoxHeaderSize > end)
    return std::nullopt;
  TBox box{bytes.mid(at + 4, 4), kBoxHeaderSize, at, 0};
  // A 32-bit length of 1 means a 64-bit length follows the type, and 0 means the box runs to
  // `end`. Lengths shorter than the header or reaching past `end` are refused, so every box
  // returned lies within [at, end].
  uint64_t length = Be32(bytes, at);
  if (length == 1) {
    if (at + 16 > end)
      return std::nullopt;
    length = uint64_t(Be32(bytes, at + 8)) << 32 | Be32(bytes, at + 12);
    box.HeaderSize = 16;
  } else if (length == 0) {
    length = uint64_t(end - at); // to the end of its parent
  }
  if (length < uint64_t(box.HeaderSize) || length > uint64_t(end - at))
    return std::nullopt;
  box.End = at + qsizetype(length);
  return box;
}

template <typename Visit> void ForEachBox(const QByteArray &bytes, qsizetype begin, qsizetype end, Visit &&visit) {
  // Boxes are walked back to back from begin; the walk stops at the first damaged box or when
  // visit returns false.
  for (std::optional<TBox> box; (box = BoxAt(bytes, begin, end)); begin = box->End)
    if (!visit(*box))
      return;
}

// The label of a JUMBF superbox ("jumb") from its description box, and its type UUID.
struct TJumbfDescription {
  QByteArray Type;
  QString Label;
};
std::optional<TJumbfDescription> DescriptionOf(const QByteArray &bytes, const TBox &superbox) {
  // The description box must be the superbox's first child.
  const std::optional<TBox> description = BoxAt(bytes, superbox.Begin + superbox.HeaderSize, superbox.End);
  if (superbox.Type != "jumb" || !description || description->Type != "jumd")
    return std::nullopt;
  const qsizetype at = description->Begin + description->HeaderSize;
  // The UUID and the toggles byte after it must both fit inside the description box.
  if (at + kUuidSize + 1 > description->End)
    return std::nullopt;
  TJumbfDescription result{bytes.mid(at, kUuidSize), {}};
  constexpr uint8_t kHasLabel = 0x02;
  if (uint8_t(bytes[at + kUuidSize]) & kHasLabel) {
    const qsizetype label = at + kUuidSize + 1;
    // A label whose terminating zero is not inside the description box is left empty.
    const qsizetype zero = bytes.indexOf('\0', label);
    if (zero >= 0 && zero < description->End)
      result.Label = QString::fromUtf8(bytes.mid(label, zero - label));
  }
  return result;
}

bool IsStore(const QByteArray &jumbf) {
  const std::optional<TBox> box = BoxAt(jumbf, 0, jumbf.size());
  const auto description = box ? DescriptionOf(jumbf, *box) : std::nullopt;
  return description && description->Type == JumbfUuid("c2pa");
}

// JPEG: the APP11 segments before the picture data, grouped by box instance and reassembled.
TC2paStore FindInJpeg(const QByteArray &jpeg) {
  struct TInstance {
    // Packets are joined in sequence-number order, not file order; a repeated sequence number
    // keeps the last packet seen.
    std::map<uint32_t, QByteArray> Packets; // by sequence number
    QByteArray Segments;
  };
  std::map<uint16_t, TInstance> instances;
  qsizetype at = 2;
  // Walks marker segments from just after SOI, stopping at the picture data, the end of the image,
  // a byte that is not a marker, or a segment running past the file.
  while (at + 4 <= jpeg.size() && uint8_t(jpeg[at]) == 0xFF) {
    const auto marker = uint8_t(jpeg[at + 1]);
    if (marker == 0xFF) { // fill byte
      ++at;
      continue;
    }
    if (marker == kMarkerSos || marker == kMarkerEoi)
      break;
    // The length field counts itself but not the two marker bytes.
    const qsizetype length = 2 + Be16(jpeg, at + 2);
    if (at + length > jpeg.size())
      break;
    if (marker == kMarkerApp11 && length > kApp11HeadSize && Be16(jpeg, at + 4) == kJpegCommonId) {
      TInstance &instance = instances[Be16(jpeg, at + 6)];
      instance.Packets[Be32(jpeg, at + 8)] = jpeg.mid(at + kApp11HeadSize, length - kApp11HeadSize);
      instance.Segments += jpeg.mid(at, length);
    }
    at += length;
  }
  // Instances are tried in ascending number; the first one that reassembles into a store wins,
  // along with all of its original segments.
  for (auto &[number, instance] : instances) {
    QByteArray jumbf;
    for (const auto &[sequence, packet] : instance.Packets) {
      if (jumbf.isEmpty()) {
        jumbf = packet;
        continue;
      }
      // Every packet after the first repeats the box header (with its 64-bit length if any).
      const std::optional<TBox> head = BoxAt(jumbf, 0, qsizetype(INT32_MAX));
      const qsizetype skip = head ? head->HeaderSize : kBoxHeaderSize;
      jumbf += packet.mid(skip);
    }
    if (IsStore(jumbf))
      return {jumbf, instance.Segments};
  }
  return {};
}

TC2paStore FindInPng(const QByteArray &png) {
  qsizetype at = 8;
  // Chunks start after the 8-byte signature; each has a length, a type, its data and a CRC, 12
  // bytes besides the data. A declared length beyond the remaining bytes ends the search.
  while (at + 12 <= png.size()) {
    const qsizetype length = Be32(png, at);
    if (length > png.size() - at - 12)
      break;
    if (png.mid(at + 4, 4) == "caBX")
      return {png.mid(at + 8, length), {}};
    at += 12 + length;
  }
  return {};
}

TC2paStore FindInWebp(const QByteArray &webp) {
  qsizetype at = 12; // after "RIFF", the size and "WEBP"
  while (at + 8 <= webp.size()) {
    const qsizetype length = qFromLittleEndian<quint32>(webp.constData() + at + 4);
    if (length > webp.size() - at - 8)
      break;
    if (webp.mid(at, 4) == "C2PA")
      return {webp.mid(at + 8, length), {}};
    // RIFF chunks are padded to an even size: a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
    at += 8 + length + (length & 1);
  }
  return {};
}

// ISO base media: a top-level uuid box of the C2PA type, a full box whose purpose "manifest"
// is followed by an 8-byte offset and the store.
TC2paStore FindInBmff(const QByteArray &file) {
  TC2paStore store;
  ForEachBox(file, 0, file.size(), [&](const TBox &box) {
    const qsizetype at = box.Begin + box.HeaderSize;
    if (box.Type != "uuid" || file.mid(at, kUuidSize) != QByteArray(kBmffC2paUuid, kUuidSize))
      return true;
    // After the 16-byte UUID come the full box's version and flags (4 bytes), then the
    // zero-terminated purpose.
    const qsizetype purpose = at + kUuidSize + 4;
    const qsizetype zero = file.indexOf('\0', purpose);
    if (zero < 0 || zero >= box.End || file.mid(purpose, zero - purpose) != kBmffPurpose)
      return true;
    // Skips the purpose's zero and the 8-byte offset; the rest of the box is taken as the store.
    const qsizetype jumbf = zero + 1 + 8;
    if (jumbf < box.End && IsStore(file.mid(jumbf, box.End - jumbf)))
      store.Jumbf = file.mid(jumbf, box.End - jumbf);
    // The walk goes on only while store.IsEmpty() holds, so the first match ends it.
    return store.IsEmpty();
  });
  return store;
}

// ISO base media files are recognised by an ftyp box at the start, WebP by a RIFF header naming
// WEBP.
bool IsBmff(const QByteArray &file) { return file.size() >= 12 && file.mid(4, 4) == "ftyp"; }
bool IsWebp(const QByteArray &file) { return file.size() >= 12 && file.startsWith("RIFF") && file.mid(8, 4) == "WEBP"; }

} // namespace c2pa_store

using namespace c2pa_store;

TC2paStore FindC2paStore(const QByteArray &file) {
  if (IsJpegStream(file))
    return FindInJpeg(file);
  if (IsPngStream(file))
    return FindInPng(file);
  if (IsWebp(file))
    return FindInWebp(file);
  if (IsBmff(file))
    return FindInBmff(file);
  return {};
}

QStringList C2paManifestLabels(const QByteArray &jumbf) {
  QStringList labels;
  const std::optional<TBox> store = BoxAt(jumbf, 0, jumbf.size());
  if (!store)
    return labels;
  // Only the store's direct children are visited; a manifest is a jumb superbox whose description
  // type ends in the JUMBF suffix and starts with c2ma or c2um.
  ForEachBox(jumbf, store->Begin + store->HeaderSize, store->End, [&](const TBox &box) {
    const auto description = DescriptionOf(jumbf, box);
    if (description && description->Type.mid(4) == QByteArray(kJumbfUuidSuffix, 12) && box.Type == "jumb" &&
        (description->Type.startsWith("c2ma") || description->Type.startsWith("c2um")))
      labels << description->Label;
    return true;
  });
  return labels;
}

QString C2paSummary(const TC2paStore &store) {
  const QStringList labels = C2paManifestLabels(store.Jumbf);
  // The last label counts as the active one: two manifests in a 3000-byte store report the second
  // label and 3000 bytes.
  const QString active = labels.isEmpty() ? Tr("no readable manifest") : labels.last();
  return Tr("%1 (%2 bytes)").arg(active).arg(store.Jumbf.size());
}

bool CanCarryC2pa(IGPImageFormat format) {
  switch (format->Encoder) {
  case TEncoder::Jpeg:
  case TEncoder::WebpLossy:
  case TEncoder::WebpLossless:
  case TEncoder::Avif:
  case TEncoder::Heic:
    return true;
  case TEncoder::Qt:
    // Among the formats Qt encodes, only the kPngFormat object itself qualifies.
    return format == &kPngFormat;
  case TEncoder::Tiff:
    return false;
  }
  return false;
}

QByteArray JumbfApp11Segments(const QByteArray &jumbf, uint16_t instance) {
  const std::optional<TBox> box = BoxAt(jumbf, 0, jumbf.size());
  const QByteArray header = jumbf.left(box ? box->HeaderSize : kBoxHeaderSize);
  QByteArray segments;
  qsizetype at = 0;
  // The `sequence == 1` term gives an empty box one segment; otherwise the loop ends once every
  // byte has been placed.
  for (uint32_t sequence = 1; at < jumbf.size() || sequence == 1; ++sequence) {
    const QByteArray repeated = sequence == 1 ? QByteArray() : header;
    // After its length field a segment holds 10 bytes of identifier, instance and sequence number,
    // the repeated header and the part, 65535 at most. With an 8-byte header, the first segment
    // carries 65525 bytes of the box and each later one 65517 new bytes.
    const qsizetype room = kMaxSegmentLength - (kApp11HeadSize - 2) - repeated.size();
    const QByteArray part = jumbf.mid(at, room);
    at += part.size();
    segments += QByteArray("\xFF\xEB", 2) + BigEndian(uint64_t(kApp11HeadSize - 2 + repeated.size() + part.size()), 2) +
                BigEndian(kJpegCommonId, 2) + BigEndian(instance, 2) + BigEndian(sequence, 4) + repeated + part;
    if (part.isEmpty())
      break;
  }
  return segments;
}

QByteArray WithC2paStore(const QByteArray &encoded, const TC2paStore &store) {
  if (store.IsEmpty())
    return encoded;
  if (IsJpegStream(encoded))
    return InsertAfterApplicationSegments(
        encoded, store.JpegSegments.isEmpty() ? JumbfApp11Segments(store.Jumbf) : store.JpegSegments);
  if (IsPngStream(encoded))
    return InsertPngChunk(encoded, "caBX", store.Jumbf);
  if (IsBmff(encoded)) {
    // Mirrors what FindInBmff reads: the UUID, zero version and flags, the purpose with its
    // terminating zero (sizeof counts it), a zero 8-byte offset, then the store. The box is
    // appended after the file's last box with a 32-bit length.
    const QByteArray body = QByteArray(kBmffC2paUuid, kUuidSize) + QByteArray(4, '\0') +
                            QByteArray(kBmffPurpose, sizeof kBmffPurpose) + QByteArray(8, '\0') + store.Jumbf;
    return encoded + BigEndian(uint64_t(kBoxHeaderSize + body.size()), 4) + "uuid" + body;
  }
  return encoded;
}

} // namespace tessella
