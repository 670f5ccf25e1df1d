#pragma once
// Chunks of a PNG stream that the metadata library does not write as readers expect: the
// colour profile goes into an iCCP chunk with a valid profile name, the EXIF into an eXIf chunk.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace tessella {

// The eight bytes every PNG stream starts with.
inline constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

bool IsPngStream(const QByteArray &bytes);

// The width and height of the header chunk; nothing when the stream does not start with one.
struct TPngSize {
  int64_t Width = 0, Height = 0;
};
std::optional<TPngSize> PngDeclaredSize(const QByteArray &png);

// False when a chunk declares more bytes than the stream has left: such a file is damaged, and
// a decoder trusting the length would allocate and clear gigabytes for a few hundred bytes.
bool PngChunksFitStream(const QByteArray &png);

// The stream with a chunk of the type ("gAMA", ...) and data inserted right after the header
// chunk; unchanged when the stream does not start with a header chunk.
QByteArray InsertPngChunk(const QByteArray &png, const char *type, const QByteArray &data);

// The stream with the ICC profile inserted as a named iCCP chunk; unchanged when the profile
// cannot describe the picture (no profile header, or a grey profile for colour pixels and the
// reverse), since readers reject such a chunk.
QByteArray InsertPngIccProfile(const QByteArray &png, const QByteArray &profile);

// The stream with the EXIF block (TIFF header first) inserted as an eXIf chunk; unchanged when
// the block is empty.
QByteArray InsertPngExif(const QByteArray &png, const QByteArray &exifBlock);

} // namespace tessella
