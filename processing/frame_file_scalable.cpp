// Reads a binary nine-piece frame: a 117-byte header with the sizes of the eight pieces, then
// the skin picture.
#include "processing/frame_pieces.h"
#include "processing/frame_readers.h"
#include "processing/frame_skin_loader.h"

namespace tessella {

namespace {

constexpr TFrameFileFormat kFormat = {"nEOiMAGING Luxus Frame", 117};
constexpr int kStretchModeAt = 33;
constexpr int kTransparencyAt = 36;
constexpr int kImageOriginAt = 37;
constexpr int kExtraSpaceAt = 45;
constexpr int kPiecesAt = 53; // width and height of each piece, in painting order

} // namespace

std::optional<TScalableFrameInfo> ParseScalableFrameFile(const TFrameFileBytes &file) {
  if (!file.HasHeaderAndMagic(kFormat))
    return std::nullopt;
  TScalableFrameInfo info;
  info.StretchMode = file.Byte(kStretchModeAt);
  info.Transparency = file.Byte(kTransparencyAt) != 0;
  info.ImageOrigin = {file.Int32(kImageOriginAt), file.Int32(kImageOriginAt + 4)};
  info.ExtraSpace.Width = file.Int32(kExtraSpaceAt);
  info.ExtraSpace.Height = file.Int32(kExtraSpaceAt + 4);
  for (int i = 0; i < fpCount; ++i) {
    TIntRect &piece = info.*kFramePieceFields[i];
    piece.Width = file.Int32(kPiecesAt + 8 * i);
    piece.Height = file.Int32(kPiecesAt + 8 * i + 4);
  }
  info.PaintOrder = 1;
  info.Image = LoadSkinPicture(file.Rest(kFormat.HeaderSize));
  if (!info.Image)
    return std::nullopt;
  PlaceFramePieces(info, file.FileName());
  return info;
}

std::optional<TScalableFrameInfo> ReadScalableFrameFile(const QString &fileName) {
  const auto file = ReadFrameFileBytes(fileName);
  return file ? ParseScalableFrameFile(*file) : std::nullopt;
}

} // namespace tessella
