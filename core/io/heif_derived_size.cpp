#include "core/io/heif_derived_size.h"

#include <QByteArrayView>
#include <algorithm>

namespace tessella {

namespace {

// A box of the file: its type and where its contents lie, [Body, End).
struct THeifBox {
  QByteArrayView Type;
  qsizetype Body = 0, End = 0;
};

// Where an item's data lies, and how many bytes of it.
struct THeifExtent {
  qsizetype At = 0, Length = 0;
};

// Full boxes start with a version byte and three bytes of flags.
constexpr qsizetype kFullBoxHeader = 4;
// Item locations: data in the file (0) or in the 'idat' box of the 'meta' box (1).
constexpr int kInFile = 0;
constexpr int kInItemData = 1;
// Grid and overlay data: sides of 16 bits, or of 32 when bit 0 of the flags is set.
constexpr int kLargeSides = 1;
constexpr qsizetype kGridSidesAt = 4;     // after version, flags, rows - 1 and columns - 1
constexpr qsizetype kOverlaySidesAt = 10; // after version, flags and four 16-bit fill values

// Big-endian numbers and boxes of the bytes; every read outside them sets Failed.
class THeifReader {
public:
  explicit THeifReader(const QByteArray &bytes) : FBytes(bytes) {}

  uint64_t Number(qsizetype at, int size) {
    if (at < 0 || size > 8 || at > FBytes.size() - size) {
      Failed = true;
      return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < size; ++i)
      value = value << 8 | uint8_t(FBytes[at + i]);
    return value;
  }

  // The box that starts at `at` and ends by `end`; false past the last one or for a malformed one.
  bool Box(qsizetype at, qsizetype end, THeifBox &box) {
    if (at < 0 || at + 8 > end)
      return false;
    uint64_t size = Number(at, 4);
    qsizetype header = 8;
    if (size == 1) {
      size = Number(at + 8, 8);
      header = 16;
    } else if (size == 0) {
      size = uint64_t(end - at); // to the end of the container
    }
    if (Failed || size < uint64_t(header) || size > uint64_t(end - at))
      return false;
    box = {QByteArrayView(FBytes).sliced(at + 4, 4), at + header, at + qsizetype(size)};
    return true;
  }

  // The first box of the type within [begin, end).
  std::optional<THeifBox> Find(qsizetype begin, qsizetype end, QByteArrayView type) {
    THeifBox box;
    for (qsizetype at = begin; Box(at, end, box); at = box.End)
      if (box.Type == type)
        return box;
    return std::nullopt;
  }

  qsizetype Size() const { return FBytes.size(); }
  // The four-character code at `at`; empty outside the bytes.
  QByteArrayView Code(qsizetype at) const {
    return at >= 0 && at + 4 <= FBytes.size() ? QByteArrayView(FBytes).sliced(at, 4) : QByteArrayView();
  }

  bool Failed = false;

private:
  const QByteArray &FBytes;
};

// The item's type from its entry in 'iinf' (entries of version 2 and 3, which derived images
// came with).
QByteArrayView HeifItemType(THeifReader &file, const THeifBox &iinf, uint32_t itemId) {
  const bool manyEntries = file.Number(iinf.Body, 1) != 0;
  THeifBox infe;
  for (qsizetype at = iinf.Body + kFullBoxHeader + (manyEntries ? 4 : 2); file.Box(at, iinf.End, infe); at = infe.End) {
    const uint64_t version = file.Number(infe.Body, 1);
    if (infe.Type != QByteArrayView("infe") || version < 2)
      continue;
    const int idSize = version == 2 ? 2 : 4;
    const qsizetype id = infe.Body + kFullBoxHeader;
    const qsizetype type = id + idSize + 2; // after the protection index
    if (file.Number(id, idSize) == itemId && type + 4 <= infe.End)
      return file.Code(type);
  }
  return {};
}

// The first extent of the item's data, from its entry in 'iloc'; a derived image's data is a
// few bytes, all in one extent.
std::optional<THeifExtent> HeifItemExtent(THeifReader &file, const THeifBox &iloc, const std::optional<THeifBox> &idat,
                                      uint32_t itemId) {
  const uint64_t version = file.Number(iloc.Body, 1);
  qsizetype at = iloc.Body + kFullBoxHeader;
  const int offsetSize = int(file.Number(at, 1) >> 4), lengthSize = int(file.Number(at, 1) & 15);
  const int baseSize = int(file.Number(at + 1, 1) >> 4);
  const int indexSize = version == 1 || version == 2 ? int(file.Number(at + 1, 1) & 15) : 0;
  const int idSize = version < 2 ? 2 : 4;
  at += 2;
  const uint64_t items = file.Number(at, idSize);
  at += idSize;
  for (uint64_t i = 0; i < items && !file.Failed && at < iloc.End; ++i) {
    const uint64_t id = file.Number(at, idSize);
    at += idSize;
    int method = kInFile;
    if (version == 1 || version == 2) {
      method = int(file.Number(at, 2) & 15);
      at += 2;
    }
    at += 2; // the data reference
    const uint64_t base = file.Number(at, baseSize);
    at += baseSize;
    const uint64_t extents = file.Number(at, 2);
    at += 2;
    const qsizetype firstExtent = at;
    at += qsizetype(extents) * (indexSize + offsetSize + lengthSize);
    if (id != itemId || extents == 0)
      continue;
    const uint64_t offset = base + file.Number(firstExtent + indexSize, offsetSize);
    const uint64_t length = file.Number(firstExtent + indexSize + offsetSize, lengthSize);
    const qsizetype start = method == kInItemData && idat ? idat->Body : 0;
    const qsizetype end = method == kInItemData && idat ? idat->End : file.Size();
    if (file.Failed || (method != kInFile && method != kInItemData) || offset > uint64_t(end - start))
      return std::nullopt;
    const uint64_t left = uint64_t(end - start) - offset;
    return THeifExtent{start + qsizetype(offset), qsizetype(std::min(length, left))};
  }
  return std::nullopt;
}

} // namespace

std::optional<THeifOutputSize> HeifDerivedOutputSize(const QByteArray &bytes, uint32_t itemId) {
  THeifReader file(bytes);
  const std::optional<THeifBox> meta = file.Find(0, file.Size(), "meta");
  if (!meta)
    return std::nullopt;
  const qsizetype children = meta->Body + kFullBoxHeader;
  const std::optional<THeifBox> iinf = file.Find(children, meta->End, "iinf");
  const std::optional<THeifBox> iloc = file.Find(children, meta->End, "iloc");
  if (!iinf || !iloc)
    return std::nullopt;
  const QByteArrayView type = HeifItemType(file, *iinf, itemId);
  const bool grid = type == QByteArrayView("grid");
  if (!grid && type != QByteArrayView("iovl"))
    return std::nullopt;
  const std::optional<THeifExtent> data = HeifItemExtent(file, *iloc, file.Find(children, meta->End, "idat"), itemId);
  if (!data)
    return std::nullopt;
  const int side = (file.Number(data->At + 1, 1) & kLargeSides) ? 4 : 2;
  const qsizetype sides = data->At + (grid ? kGridSidesAt : kOverlaySidesAt);
  if (sides + 2 * side > data->At + data->Length)
    return std::nullopt;
  const THeifOutputSize size{int64_t(file.Number(sides, side)), int64_t(file.Number(sides + side, side))};
  return file.Failed ? std::nullopt : std::optional<THeifOutputSize>(size);
}

} // namespace tessella
