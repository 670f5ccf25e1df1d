#pragma once
// Reading the binary frame files: the whole file in memory, a magic text at the start, a header
// of fixed size and the frame picture after it. Every read is checked against the file's end.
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

// A binary frame format: its magic text (stored after a length byte) and its header size.
struct TFrameFileFormat {
  const char *Magic;
  int HeaderSize;
};

class TFrameFileBytes {
public:
  TFrameFileBytes(QByteArray bytes, QString fileName);

  // The whole header must be present (EFrameError otherwise); then true when the file starts
  // with the length byte and the magic text.
  bool HasHeaderAndMagic(const TFrameFileFormat &format) const;

  uint8_t Byte(int64_t offset) const;
  int32_t Int32(int64_t offset) const; // little-endian, signed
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

} // namespace tessella
