// Framing a picture with a frame file: read the file, then compose.
#include "processing/frames/frame_readers.h"

#include "processing/frames/frame_compose.h"

#include <QFileInfo>

namespace tessella {

namespace {

// The picture is checked before the file is read, so nothing is loaded when there is nothing to
// frame. A reader's nullopt (missing file, wrong magic, undecodable picture) gives back the
// picture unchanged, while EFrameError from reading or composing passes through to the caller.
template <class TInfo, class TCompose>
IGPImage ApplyFrame(const IGPImage &picture, const QString &fileName,
                    std::optional<TInfo> (*read)(const QString &), TCompose compose) {
  if (IsMissingPicture(picture))
    return picture;
  const std::optional<TInfo> info = read(fileName);
  return info ? compose(picture, *info) : picture;
}

struct TFrameReader {
  const char *Extension;
  IGPImage (*Apply)(const IGPImage &, const QString &);
};
// The extension picks the reader: ini for descriptions, nlf for nine-piece binaries, nlf2 for
// fixed frames.
constexpr TFrameReader kFrameReaders[] = {
    {"ini", ApplyFrameDescription},
    {"nlf", ApplyScalableFrameFile},
    {"nlf2", ApplyFixedFrameFile},
};

const TFrameReader *FindFrameReader(const QString &fileName) {
  const QString extension = QFileInfo(fileName).suffix();
  // Matching ignores case, so "Gold.NLF" takes the nine-piece reader; a name without a dot has an
  // empty suffix and matches none.
  for (const TFrameReader &reader : kFrameReaders)
    if (extension.compare(QLatin1String(reader.Extension), Qt::CaseInsensitive) == 0)
      return &reader;
  return nullptr;
}

} // namespace

IGPImage ApplyFrameDescription(const IGPImage &picture, const QString &fileName) {
  return ApplyFrame(picture, fileName, ReadFrameDescription, ComposeScalableFrame);
}

IGPImage ApplyScalableFrameFile(const IGPImage &picture, const QString &fileName) {
  return ApplyFrame(picture, fileName, ReadScalableFrameFile, ComposeScalableFrame);
}

IGPImage ApplyFixedFrameFile(const IGPImage &picture, const QString &fileName) {
  return ApplyFrame(picture, fileName, ReadFixedFrameFile, ComposeFixedFrame);
}

bool HasFrameReader(const QString &fileName) { return FindFrameReader(fileName) != nullptr; }

IGPImage ApplyFrameFile(const IGPImage &picture, const QString &fileName) {
  const TFrameReader *reader = FindFrameReader(fileName);
  // A name with an unknown extension returns the source picture untouched.
  return reader ? reader->Apply(picture, fileName) : picture;
}

} // namespace tessella
