#include "core/io/thumbnail.h"

#include "core/io/exif_metadata.h"
#include "core/io/image_load.h"
#include "core/io/library_messages.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <exiv2/exiv2.hpp>

namespace tessella {

namespace {

// The turn that makes an image with this EXIF orientation upright.
QTransform UprightTurn(int orientation, bool &mirror) {
  QTransform turn;
  mirror = orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7;
  switch (orientation) {
  case 3:
  case 4:
    turn.rotate(180);
    break;
  case 5:
  case 6:
    turn.rotate(90);
    break;
  case 7:
  case 8:
    turn.rotate(270);
    break;
  default:
    break;
  }
  return turn;
}

// The embedded EXIF thumbnail, turned upright; null when the photo carries none.
QImage EmbeddedThumbnail(const QString &path) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    if (!IsPhotoContainer(image->imageType()))
      return {};
    image->readMetadata();
    const Exiv2::ExifData &exif = image->exifData();
    const Exiv2::ExifThumbC thumb(exif);
    const Exiv2::DataBuf data = thumb.copy();
    if (data.size_ == 0)
      return {};
    QImage picture;
    if (!picture.loadFromData(data.pData_, int(data.size_)))
      return {};
    const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (orientation != exif.end() && orientation->count() > 0) {
      bool mirror = false;
      const QTransform turn = UprightTurn(int(orientation->toLong()), mirror);
      if (mirror)
        picture = picture.mirrored(true, false);
      picture = picture.transformed(turn);
    }
    return picture;
  } catch (const std::exception &) {
    return {};
  }
}

// The photo decoded at a reduced scale (JPEG decoders scale while decoding), upright; null for
// formats whose Qt readers do not turn the picture by its EXIF orientation (WebP).
QImage ScaledDecode(const QString &path, int size) {
  QImageReader reader(path);
  static const QByteArrayList kTurnedByQt = {"jpeg", "png", "bmp", "tiff"};
  if (!kTurnedByQt.contains(reader.format()))
    return {};
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  if (full.isValid() && (full.width() > size || full.height() > size))
    reader.setScaledSize(full.scaled(size * 2, size * 2, Qt::KeepAspectRatio));
  return reader.read();
}

// Other formats (WebP; HEIF and camera raw files by their stored thumbnail or preview): the
// program's own loader, upright.
QImage OwnDecode(const QString &path) {
  try {
    const IGPImage image = LoadUprightForSmallView(path);
    return image ? image->Pixels() : QImage();
  } catch (const std::exception &) {
    return {};
  }
}

} // namespace

QImage LoadThumbnail(const QString &path, int size) {
  const TLibraryMessages quiet; // a thumbnail reports nothing: loading the file tells what is wrong
  QImage picture = EmbeddedThumbnail(path);
  if (picture.isNull())
    picture = ScaledDecode(path, size);
  if (picture.isNull())
    picture = OwnDecode(path);
  if (picture.isNull())
    return {};
  return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace tessella
