// Reads a binary fixed frame: a 264-byte header with the author, the window and the stretch
// mode, then the frame picture.
#include "processing/frame_readers.h"
#include "processing/frame_skin_loader.h"

namespace tessella {

namespace {

// The picture starts right after the 264-byte header.
constexpr TFrameFileFormat kFormat = {"nEOiMAGING Crystal Frame", 264};
constexpr int kAuthorAt = 36;
constexpr int kTransparencyAt = 240;
constexpr int kImageOriginAt = 244;
constexpr int kWindowAt = 252;
constexpr int kStretchModeAt = 260;

} // namespace

std::optional<TFixedFrameInfo> ParseFixedFrameFile(const TFrameFileBytes &file) {
  if (!file.HasHeaderAndMagic(kFormat))
    return std::nullopt;
  TFixedFrameInfo info;
  info.Author = file.ShortString(kAuthorAt);
  // Any byte other than 0 counts as true.
  info.Transparency = file.Byte(kTransparencyAt) != 0;
  // The header's little-endian int32 fields are the origin at 244 and 248, the window at 252 and
  // 256, and the stretch mode at 260. The stretch mode ends exactly at the header size.
  info.ImageOrigin = {file.Int32(kImageOriginAt), file.Int32(kImageOriginAt + 4)};
  info.ExtraSpace.Width = file.Int32(kWindowAt);
  info.ExtraSpace.Height = file.Int32(kWindowAt + 4);
  info.StretchMode = file.Int32(kStretchModeAt);
  info.PaintOrder = 1;
  info.Image = LoadSkinPicture(file.Rest(kFormat.HeaderSize));
  // A file whose picture cannot be loaded counts as no frame.
  if (!info.Image)
    return std::nullopt;
  return info;
}

std::optional<TFixedFrameInfo> ReadFixedFrameFile(const QString &fileName) {
  const auto file = ReadFrameFileBytes(fileName);
  // Nullopt here means the file does not exist. Errors raised for an oversized file or a short
  // header pass through to the caller.
  return file ? ParseFixedFrameFile(*file) : std::nullopt;
}

} // namespace tessella
