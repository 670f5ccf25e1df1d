// Reads a binary nine-piece frame: a 117-byte header with the sizes of the eight pieces, then
// the skin picture.
#include "processing/frames/frame_pieces.h"
#include "processing/frames/frame_readers.h"

namespace tessella {

namespace {

// Transparency at 36, picture origin at 37, extra space at 45.
constexpr TFrameFileFormat kScalableFrameFormat = {"nEOiMAGING Luxus Frame", 117, 36, 37, 45};
constexpr int kScalableStretchModeAt = 33;
constexpr int kPiecesAt = 53; // width and height of each piece, in painting order

} // namespace

std::optional<TScalableFrameInfo> ParseScalableFrameFile(const TFrameFileBytes &file) {
  if (!file.HasHeaderAndMagic(kScalableFrameFormat))
    return std::nullopt;
  TScalableFrameInfo info;
  info.StretchMode = file.Byte(kScalableStretchModeAt);
  for (int i = 0; i < fpCount; ++i)
    info.*kFramePieceFields[i] = file.Extent(kPiecesAt + 8 * i);
  if (!ReadSharedFrameFields(file, kScalableFrameFormat, info))
    return std::nullopt;
  PlaceFramePieces(info, file.FileName());
  return info;
}

std::optional<TScalableFrameInfo> ReadScalableFrameFile(const QString &fileName) {
  const auto file = ReadFrameFileBytes(fileName);
  return file ? ParseScalableFrameFile(*file) : std::nullopt;
}

} // namespace tessella
