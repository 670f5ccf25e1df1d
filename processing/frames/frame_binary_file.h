#pragma once
// Reading the binary frame files: the whole file in memory, a magic text at the start, a header
// of fixed size and the frame picture after it. Every read is checked against the file's end.
#include "processing/frames/frame_info.h"
#include "processing/frames/frame_skin_loader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace tessella {

// Frame files above this size are refused rather than read into memory.
constexpr int64_t kMaxFrameFileSize = int64_t(256) << 20;

// False when the file does not exist; raises EFrameError when it is larger than
// kMaxFrameFileSize.
bool IsUsableFrameFile(const QString &fileName);

// A binary frame format: its magic text (stored after a length byte), its header size, and the
// offsets of the fields both formats have.
struct TFrameFileFormat {
  const char *Magic;
  int HeaderSize;
  int TransparencyAt; // one byte, non-zero = true
  int ImageOriginAt;  // X, Y
  int ExtentAt;       // the extra space (nine-piece) or the window (fixed): width, height
};

class TFrameFileBytes {
public:
  TFrameFileBytes(QByteArray bytes, QString fileName);

  // The whole header must be present (EFrameError otherwise); then true when the file starts
  // with the length byte and the magic text.
  bool HasHeaderAndMagic(const TFrameFileFormat &format) const;

  uint8_t Byte(int64_t offset) const;
  int32_t Int32(int64_t offset) const; // little-endian, signed
  TIntPoint Point(int64_t offset) const; // X, then Y
  TIntRect Extent(int64_t offset) const; // Width, then Height; X and Y stay 0
  QByteArray Bytes(int64_t offset, int64_t count) const;
  // A length byte followed by that many single-byte characters.
  QString ShortString(int64_t offset) const;
  // Everything from offset to the end (empty when offset is the end).
  QByteArray Rest(int64_t offset) const;
  const QString &FileName() const { return FFileName; }

private:
  void Require(int64_t offset, int64_t count) const; // raises when past the end

  QByteArray FBytes;
  QString FFileName;
};

// The file's bytes; nullopt when it does not exist. Raises as IsUsableFrameFile does.
std::optional<TFrameFileBytes> ReadFrameFileBytes(const QString &fileName);

// Reads the fields both formats have into info and loads the picture that follows the header;
// false when that picture cannot be loaded.
template <class TInfo>
bool ReadSharedFrameFields(const TFrameFileBytes &file, const TFrameFileFormat &format,
                           TInfo &info) {
  info.Transparency = file.Byte(format.TransparencyAt) != 0;
  info.ImageOrigin = file.Point(format.ImageOriginAt);
  info.ExtraSpace = file.Extent(format.ExtentAt);
  info.PaintOrder = 1;
  info.Image = LoadSkinPicture(file.Rest(format.HeaderSize));
  return info.Image != nullptr;
}

} // namespace tessella
