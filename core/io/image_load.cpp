#include "core/io/image_load.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/auto_orient.h"
#include "core/io/c2pa_store.h"
#include "core/io/bitmap_fourth_byte.h"
#include "core/io/bitmap_layout.h"
#include "core/io/exif_metadata.h"
#include "core/io/load_error.h"
#include "core/io/heif_codec.h"
#include "core/io/image_format.h"
#include "core/io/image_metadata.h"
#include "core/io/jpeg_codec.h"
#include "core/io/library_messages.h"
#include "core/io/png_chunks.h"
#include "core/io/raw_decoder.h"
#include "core/io/shrink_on_load.h"
#include "core/io/tiff_codec.h"
#include "core/io/webp_codec.h"
#include "core/raster/pixel_buffer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <cstring>

namespace tessella {

namespace {

struct TSignature {
  const char *Bytes;
  int Length;
  TRawFormat Format;
};

constexpr std::array kSignatures = {
    TSignature{"\xFF\xD8\xFF", 3, TRawFormat::Jpeg},
    TSignature{"\x89PNG\r\n\x1A\n", 8, TRawFormat::Png},
    TSignature{"BM", 2, TRawFormat::Bmp},
    TSignature{"II*\0", 4, TRawFormat::Tiff},
    TSignature{"MM\0*", 4, TRawFormat::Tiff},
    TSignature{"GIF8", 4, TRawFormat::Gif},
};

TRawFormat SniffFormat(const QByteArray &bytes) {
  for (const TSignature &s : kSignatures)
    if (bytes.size() >= s.Length && std::memcmp(bytes.constData(), s.Bytes, size_t(s.Length)) == 0)
      return s.Format;
  if (IsWebpStream(bytes))
    return TRawFormat::Webp;
  if (IsRawStream(bytes))
    return TRawFormat::CameraRaw;
  if (IsHeifStream(bytes))
    return TRawFormat::Heif;
  return TRawFormat::Unknown;
}

// Most raw formats are TIFF inside: the file's extension tells them from scans.
TRawFormat RawFormatOf(const QByteArray &bytes, const QString &name) {
  const TRawFormat sniffed = SniffFormat(bytes);
  if (sniffed == TRawFormat::Tiff && IsRawExtension(QFileInfo(name).suffix()))
    return TRawFormat::CameraRaw;
  return sniffed;
}

// Qt's readers for everything but JPEG. The declared size is checked before the pixels are read.
IGPImage DecodeWithQt(const QByteArray &bytes, const QString &name, TRawFormat raw) {
  if (raw == TRawFormat::Png && !PngChunksFitStream(bytes))
    FailLoad(name, Tr("the file is damaged"));
  if (const std::optional<TPngSize> size = raw == TRawFormat::Png ? PngDeclaredSize(bytes) : std::nullopt)
    CheckImageSize(name, size->Width, size->Height); // before the PNG library complains on the terminal
  const TLibraryMessages said;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);
  reader.setAllocationLimit(int(kMaxImagePixels * 4 >> 20));
  if (!reader.canRead())
    FailLoad(name, Tr("not a decodable image"));
  const QSize declared = reader.size();
  if (declared.isValid())
    AdmitDecodedSize(name, declared.width(), declared.height());
  QImage pixels;
  if (!reader.read(&pixels))
    FailLoad(name, said.Explained(reader.errorString()));
  if (pixels.isNull()) // a reader may report success without a picture (an MNG without a frame)
    FailLoad(name, said.Explained(Tr("not a decodable image")));
  auto image = std::make_shared<TGPImage>(QImage(), raw);
  image->IccProfile = pixels.colorSpace().iccProfile();
  pixels.setColorSpace(QColorSpace()); // the profile travels as metadata; pixels stay as stored
  pixels.convertTo(QImage::Format_ARGB32);
  image->SetPixels(std::move(pixels));
  return image;
}

// Damaged metadata does not spoil a decodable picture: it loads without it.
void ReadMetadataOfDecodable(const QByteArray &bytes, TGPImage &image) {
  const QByteArray decodersProfile = image.IccProfile;
  try {
    ReadMetadata(bytes, image);
  } catch (const ETessellaError &) {
    image.RemoveAllMetadata();
    image.IccProfile = decodersProfile;
  }
}

// The formats whose metadata is read here, after Qt's or our own decoder gave the pixels (a
// PNG's in its eXIf, iTXt and iCCP chunks).
bool HasMetadataRead(TRawFormat raw) {
  return raw == TRawFormat::Jpeg || raw == TRawFormat::Tiff || raw == TRawFormat::Png;
}

// How a file is to be loaded: as stored or upright, and who wants its metadata early.
struct TLoadOptions {
  bool Upright = false;
  TMetadataReady MetadataReady;
  bool ForSmallView = false; // a stored thumbnail or preview will do, whatever its size
  TResizeRule ShrinkFor;      // the picture may come reduced, covering this rule's size
};

// The DCT scale (in eighths) at which a JPEG still covers what the rule makes of it upright.
int JpegShrinkScale(const TJpegHeader &header, TQuarterTurn turn, const TResizeRule &rule) {
  const std::optional<QSize> target = ShrinkTarget(turn.TurnedSize(header.Width, header.Height), rule);
  if (!target)
    return kJpegFullScale;
  const QSize stored = turn.TurnedSize(target->width(), target->height());
  return SmallestJpegScale(header.Width, header.Height, stored);
}

// An RGB or greyscale JPEG, its metadata read first so that the pixels can be decoded straight
// into their upright buffer when asked.
IGPImage DecodeRgbJpeg(const QByteArray &bytes, const QString &name, const TJpegHeader &header,
                       const TLoadOptions &options) {
  auto image = std::make_shared<TGPImage>(QImage(), TRawFormat::Jpeg);
  ReadMetadataOfDecodable(bytes, *image);
  if (options.MetadataReady)
    options.MetadataReady(*image);
  const TQuarterTurn turn = options.Upright ? UprightTurn(*image) : TQuarterTurn{};
  image->SetPixels(DecodeJpeg(bytes, header, name, turn, JpegShrinkScale(header, turn, options.ShrinkFor)));
  if (options.Upright)
    MarkUpright(*image);
  return image;
}

IGPImage DecodePicture(const QByteArray &bytes, const QString &name, const TLoadOptions &options) {
  if (bytes.isEmpty())
    FailLoad(name, Tr("the file is empty"));
  const TRawFormat raw = RawFormatOf(bytes, name);
  if (raw == TRawFormat::Jpeg) {
    const TJpegHeader header = ReadJpegHeader(bytes, name);
    if (!header.Cmyk)
      return DecodeRgbJpeg(bytes, name, header, options);
  }
  // These decoders turn the picture upright themselves.
  if (raw == TRawFormat::Heif)
    return DecodeHeif(bytes, name, options.ForSmallView ? THeifPicture::ThumbnailIfAny : THeifPicture::Primary,
                      options.ShrinkFor);
  if (raw == TRawFormat::CameraRaw)
    return DecodeRaw(bytes, name, options.ForSmallView ? TRawDecode::AnyPreview : RawDecodeMode(), options.ShrinkFor);
  IGPImage image;
  if (raw == TRawFormat::Bmp)
    CheckBitmapFile(bytes, name);
  if (raw == TRawFormat::Bmp && IsBitmap32WithFourthByte(bytes))
    image = ExpandAlphaChannel(std::make_shared<TGPImage>(ReadBitmap32(bytes, name), raw));
  else if (raw == TRawFormat::Webp)
    image = DecodeWebp(bytes, name);
  else if (raw == TRawFormat::Tiff)
    image = DecodeTiff(bytes, name).value_or(nullptr);
  if (!image)
    image = DecodeWithQt(bytes, name, raw);
  if (HasMetadataRead(raw))
    ReadMetadataOfDecodable(bytes, *image);
  return options.Upright ? AutoOrient(image) : image;
}

// The picture with the file's C2PA manifest store, if any.
IGPImage DecodeImage(const QByteArray &bytes, const QString &name, const TLoadOptions &options = {}) {
  IGPImage image = DecodePicture(bytes, name, options);
  if (image)
    image->C2pa = FindC2paStore(bytes);
  return image;
}

// Every pixel's fourth byte is zero: the file never used it.
bool FourthByteUnused(const QImage &pixels) {
  const int width = pixels.width();
  for (int y = 0; y < pixels.height(); ++y) {
    const auto *line = reinterpret_cast<const uint32_t *>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (line[x] >> 24)
        return false;
  }
  return true;
}

// The largest file a photo of the largest accepted size can be: uncompressed, with room for
// its metadata. Anything larger is refused before it is read.
constexpr qint64 kMaxPhotoFileBytes = kMaxImagePixels * 4 + (qint64(64) << 20);

// The file's bytes; a null array when the file does not exist.
QByteArray ReadPhotoFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return {};
  if (!info.isFile())
    FailLoad(path, Tr("not a regular file"), TGPStatus::AccessDenied);
  if (info.size() > kMaxPhotoFileBytes)
    FailLoad(path, Tr("the file is too large for a photo (%1 bytes)").arg(info.size()),
             TGPStatus::ValueOverflow);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    FailLoad(path, file.errorString(), TGPStatus::AccessDenied);
  // Read whole into a buffer of huge pages: touching tens of megabytes page by page costs more
  // than decoding an uncompressed photo.
  QByteArray bytes(file.size(), Qt::Uninitialized);
  AdviseHugePages(bytes.data(), size_t(bytes.size()));
  const qint64 count = file.read(bytes.data(), bytes.size());
  if (count < 0)
    FailLoad(path, file.errorString(), TGPStatus::AccessDenied);
  bytes.truncate(count); // a file cut short while read is decoded as it is
  if (bytes.isNull())
    bytes = QByteArray(""); // an empty file exists: DecodeImage reports it
  return bytes;
}

IGPImage LoadFile(const QString &path, const TLoadOptions &options) {
  const QByteArray bytes = ReadPhotoFile(path);
  return bytes.isNull() ? nullptr : DecodeImage(bytes, path, options);
}

} // namespace

IGPImage LoadImageFile(const QString &path) { return LoadFile(path, {}); }

IGPImage LoadUprightImageFile(const QString &path, const TMetadataReady &metadataReady,
                              const TResizeRule &shrinkFor) {
  return LoadFile(path, {true, metadataReady, false, shrinkFor});
}

IGPImage LoadUprightForSmallView(const QString &path) { return LoadFile(path, {true, {}, true}); }

namespace {

IGPImage ReadImageMetadata(const QByteArray &bytes, const QString &path) {
  if (bytes.isNull())
    return nullptr;
  if (bytes.isEmpty())
    FailLoad(path, Tr("the file is empty"));
  const TRawFormat raw = RawFormatOf(bytes, path);
  if (raw == TRawFormat::Unknown)
    FailLoad(path, Tr("not a decodable image"));
  if (raw == TRawFormat::Heif)
    return HeifMetadata(bytes, path);
  auto image = std::make_shared<TGPImage>(QImage(), raw);
  // The metadata library reads these without their pixels; only what it cannot read is
  // decoded, so that a batch decodes such a file twice only then.
  if (raw == TRawFormat::Webp || raw == TRawFormat::CameraRaw) {
    try {
      ReadMetadata(bytes, *image);
      return image;
    } catch (const ETessellaError &) {
      IGPImage decoded = DecodeImage(bytes, path);
      decoded->SetPixels(QImage());
      return decoded;
    }
  }
  if (HasMetadataRead(raw)) {
    ReadMetadataOfDecodable(bytes, *image);
    MarkUpright(*image);
  }
  return image;
}

} // namespace

IGPImage LoadImageMetadata(const QString &path) {
  const QByteArray bytes = ReadPhotoFile(path);
  IGPImage image = ReadImageMetadata(bytes, path);
  if (image)
    image->C2pa = FindC2paStore(bytes);
  return image;
}

IGPImage LoadImageStream(const QByteArray &bytes) {
  return DecodeImage(bytes, Tr("image stream"));
}

IGPImage ExpandAlphaChannel(const IGPImage &bitmap) {
  const QImage source = bitmap->Pixels().depth() == 32 ? bitmap->Pixels()
                                                       : bitmap->Pixels().convertToFormat(QImage::Format_RGB32);
  // Every row is copied over: the new image needs no clearing first.
  IGPImage result = std::make_shared<TGPImage>(AllocateArgbImage(source.width(), source.height()),
                                               TRawFormat::MemoryBmp);
  const size_t rowBytes = size_t(source.width()) * 4;
  for (int y = 0; y < source.height(); ++y)
    std::memcpy(result->ScanLine(y), source.constScanLine(y), rowBytes);
  if (FourthByteUnused(result->Pixels())) {
    for (int y = 0; y < result->Height(); ++y) {
      uint32_t *line = result->ScanLine(y);
      for (int x = 0; x < result->Width(); ++x)
        line[x] |= 0xFF000000u;
    }
  }
  CopyMetadata(bitmap, result);
  return result;
}

} // namespace tessella
