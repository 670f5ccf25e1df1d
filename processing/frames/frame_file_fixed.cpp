// Reads a binary fixed frame: a 264-byte header with the author, the window and the stretch
// mode, then the frame picture.
#include "processing/frames/frame_readers.h"

namespace tessella {

namespace {

// Transparency at 240 (low byte of four), window origin at 244, window size at 252.
constexpr TFrameFileFormat kFixedFrameFormat = {"nEOiMAGING Crystal Frame", 264, 240, 244, 252};
constexpr int kAuthorAt = 36;
constexpr int kFixedStretchModeAt = 260;

} // namespace

std::optional<TFixedFrameInfo> ParseFixedFrameFile(const TFrameFileBytes &file) {
  if (!file.HasHeaderAndMagic(kFixedFrameFormat))
    return std::nullopt;
  TFixedFrameInfo info;
  info.Author = file.ShortString(kAuthorAt);
  info.StretchMode = file.Int32(kFixedStretchModeAt);
  if (!ReadSharedFrameFields(file, kFixedFrameFormat, info))
    return std::nullopt;
  return info;
}

std::optional<TFixedFrameInfo> ReadFixedFrameFile(const QString &fileName) {
  const auto file = ReadFrameFileBytes(fileName);
  return file ? ParseFixedFrameFile(*file) : std::nullopt;
}

} // namespace tessella
