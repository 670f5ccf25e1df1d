/*
 * Loads a frame file into memory once it passes the size limit, then serves checked reads of
 * bytes, little-endian integers, points, extents, length-prefixed strings and the picture bytes
 * after the header. Every read goes through Require first, so a read past the end raises
 * EFrameError instead of touching memory outside the buffer. ReadFrameFileBytes is the entry
 * point: size check, open, read, then wrap with the file name for messages.
 */
#include "processing/frames/frame_binary_file.h"

#include "core/base/translate.h"
#include "processing/frames/frame_error.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace tessella {

bool IsUsableFrameFile(const QString &fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile())
    return false;
  // An oversized file throws, while a file that does not exist only returns false.
  if (info.size() > kMaxFrameFileSize)
    RaiseDamagedFrameFile(fileName, Tr("the file is too large"));
  return true;
}

std::optional<TFrameFileBytes> ReadFrameFileBytes(const QString &fileName) {
  if (!IsUsableFrameFile(fileName))
    return std::nullopt;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  // Read at most one byte past the limit, so a file that grew after the check is still refused.
  QByteArray bytes = file.read(kMaxFrameFileSize + 1);
  if (bytes.size() > kMaxFrameFileSize)
    RaiseDamagedFrameFile(fileName, Tr("the file is too large"));
  return TFrameFileBytes(std::move(bytes), fileName);
}

TFrameFileBytes::TFrameFileBytes(QByteArray bytes, QString fileName)
    : FBytes(std::move(bytes)), FFileName(std::move(fileName)) {}

void TFrameFileBytes::Require(int64_t offset, int64_t count) const {
  // Comparing count with size minus offset avoids overflow in offset plus count; offset equal to
  // size with count 0 passes, which Rest relies on.
  if (offset < 0 || count < 0 || offset > FBytes.size() || count > FBytes.size() - offset)
    RaiseDamagedFrameFile(FFileName, Tr("the file ends too early"));
}

bool TFrameFileBytes::HasHeaderAndMagic(const TFrameFileFormat &format) const {
  Require(0, format.HeaderSize);
  const auto length = static_cast<int64_t>(std::strlen(format.Magic));
  // A 22-character magic text needs byte 0 to be 22 and bytes 1 to 22 to match it exactly.
  return Byte(0) == length && Bytes(1, length) == QByteArray(format.Magic);
}

uint8_t TFrameFileBytes::Byte(int64_t offset) const {
  Require(offset, 1);
  return static_cast<uint8_t>(FBytes.constData()[offset]);
}

int32_t TFrameFileBytes::Int32(int64_t offset) const {
  Require(offset, 4);
  uint32_t value = 0;
  // Bytes are combined from the highest offset down, so 01 00 00 00 gives 1 and FF FF FF FF gives
  // -1 after the cast.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<uint8_t>(FBytes.constData()[offset + i]);
  return static_cast<int32_t>(value);
}

TIntPoint TFrameFileBytes::Point(int64_t offset) const {
  return {Int32(offset), Int32(offset + 4)};
}

TIntRect TFrameFileBytes::Extent(int64_t offset) const {
  return {0, 0, Int32(offset), Int32(offset + 4)};
}

QByteArray TFrameFileBytes::Bytes(int64_t offset, int64_t count) const {
  Require(offset, count);
  return FBytes.mid(offset, count);
}

QString TFrameFileBytes::ShortString(int64_t offset) const {
  return QString::fromLatin1(Bytes(offset + 1, Byte(offset)));
}

QByteArray TFrameFileBytes::Rest(int64_t offset) const {
  Require(offset, 0);
  return FBytes.mid(offset);
}

} // namespace tessella
