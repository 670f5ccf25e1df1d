#include "core/io/exif_metadata.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/jpeg_codec.h"
#include "core/io/jpeg_segments.h"
#include "core/io/png_chunks.h"

#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>
#include <algorithm>
#include <array>
#include <mutex>

namespace tessella {

namespace {

// The EXIF groups whose entries are addressed by tag number, in lookup order for an item that
// has no key of its own (the EXIF directory first: several of its tags also exist in IFD0).
constexpr std::array kAddressedGroups = {"Photo", "GPSInfo", "Image"};
// Entries of the first-IFD thumbnail describe a picture of the original, which the output no
// longer shows (it may be turned or watermarked); they are never carried over.
constexpr const char *kThumbnailGroup = "Thumbnail";

std::mutex gXmpMutex;

void LockXmp(void *data, bool lock) {
  auto *mutex = static_cast<std::mutex *>(data);
  if (lock)
    mutex->lock();
  else
    mutex->unlock();
}

} // namespace

TMetadataLibraryLock UseMetadataLibrary() {
  static std::recursive_mutex library;
  TMetadataLibraryLock lock(library);
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::enableBMFF(true); // HEIF and AVIF; without it they pass for video files
    Exiv2::XmpParser::initialize(LockXmp, &gXmpMutex);
  });
  return lock;
}

namespace {

// The library raises its own errors and, on some damaged files, standard ones (an overflow in
// its arithmetic): either comes out as ETessellaError.
[[noreturn]] void RaiseMetadataError(const QString &what, const std::exception &error) {
  throw ETessellaError(what.toStdString() + ": " + error.what());
}

Exiv2::Image::AutoPtr OpenEncoded(const QByteArray &encoded) {
  const auto *data = reinterpret_cast<const Exiv2::byte *>(encoded.constData());
  if (!IsPhotoContainer(Exiv2::ImageFactory::getType(data, long(encoded.size()))))
    throw Exiv2::Error(Exiv2::kerNotAnImage, "not a photo");
  return Exiv2::ImageFactory::open(data, long(encoded.size()));
}

bool IsAddressedGroup(const std::string &group) {
  for (const char *name : kAddressedGroups)
    if (group == name)
      return true;
  return false;
}

TPropertyItem ToPropertyItem(const Exiv2::Exifdatum &datum) {
  TPropertyItem item;
  item.Id = datum.tag();
  const auto type = static_cast<uint32_t>(datum.typeId());
  item.Type = type <= 0xFFFF ? uint16_t(type) : uint16_t(ptyUndefined);
  item.Count = uint32_t(datum.count());
  item.Value = QByteArray(qsizetype(datum.size()), '\0');
  if (datum.size() > 0)
    datum.copy(reinterpret_cast<Exiv2::byte *>(item.Value.data()), Exiv2::littleEndian);
  item.ExivKey = datum.key();
  return item;
}

void ReadExif(const Exiv2::ExifData &exif, TGPImage &image) {
  for (const Exiv2::Exifdatum &datum : exif) {
    if (datum.groupName() == kThumbnailGroup)
      continue;
    TPropertyItem item = ToPropertyItem(datum);
    if (IsAddressedGroup(datum.groupName()) && !image.GetPropertyItem(item.Id))
      image.PropertyItems.push_back(std::move(item));
    else
      image.ExtraExifItems.push_back(std::move(item));
  }
}

QByteArray FromDataBuf(const Exiv2::DataBuf &buf) {
  return QByteArray(reinterpret_cast<const char *>(buf.pData_), qsizetype(buf.size_));
}

// The key an item is written under: its own, or the first addressed group knowing its tag.
Exiv2::ExifKey KeyOf(const TPropertyItem &item) {
  if (!item.ExivKey.empty())
    return Exiv2::ExifKey(item.ExivKey);
  const auto tag = static_cast<uint16_t>(item.Id);
  for (const char *group : kAddressedGroups) {
    Exiv2::ExifKey key(tag, group);
    if (key.tagName().rfind("0x", 0) != 0) // unknown tags are named by their number
      return key;
  }
  return Exiv2::ExifKey(tag, "Image");
}

void AddItem(Exiv2::ExifData &exif, const TPropertyItem &item) {
  Exiv2::Value::AutoPtr value = Exiv2::Value::create(static_cast<Exiv2::TypeId>(item.Type));
  value->read(reinterpret_cast<const Exiv2::byte *>(item.Value.constData()), long(item.Value.size()),
              Exiv2::littleEndian);
  exif.add(KeyOf(item), value.get());
}

Exiv2::ExifData BuildExif(const TGPImage &image) {
  Exiv2::ExifData exif;
  for (const TPropertyItem &item : image.PropertyItems)
    AddItem(exif, item);
  for (const TPropertyItem &item : image.ExtraExifItems)
    AddItem(exif, item);
  return exif;
}

// Who writes the EXIF entries and the colour profile: the library, or our own chunks (PNG).
enum class TChunkWriter { Library, Own };

QByteArray WriteMetadataWithLibrary(const QByteArray &encoded, const TGPImage &image,
                                    TChunkWriter writer = TChunkWriter::Library) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::Image::AutoPtr file = OpenEncoded(encoded);
    file->setExifData(writer == TChunkWriter::Library ? BuildExif(image) : Exiv2::ExifData());
    file->writeXmpFromPacket(true);
    file->setXmpPacket(image.XmpPacket.toStdString());
    Exiv2::IptcData iptc;
    if (!image.IptcData.isEmpty() &&
        Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte *>(image.IptcData.constData()),
                                  uint32_t(image.IptcData.size())) != 0)
      throw ETessellaError(Tr("cannot write the metadata: the IPTC data is damaged").toStdString());
    file->setIptcData(iptc);
    if (writer == TChunkWriter::Library && !image.IccProfile.isEmpty()) {
      Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte *>(image.IccProfile.constData()),
                         long(image.IccProfile.size()));
      file->setIccProfile(icc, false);
    }
    file->writeMetadata();
    Exiv2::BasicIo &io = file->io();
    io.open();
    Exiv2::DataBuf written = io.read(long(io.size()));
    io.close();
    return FromDataBuf(written);
  } catch (const ETessellaError &) {
    throw;
  } catch (const std::exception &error) {
    RaiseMetadataError(Tr("cannot write the metadata"), error);
  }
}

// A JPEG of one pixel, for the library to write metadata segments into.
const QByteArray &TinyJpeg() {
  static const QByteArray tiny = [] {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(0xFF000000u);
    return EncodeJpeg(pixel, 50);
  }();
  return tiny;
}

// The metadata segments (every application segment but JFIF) for a JPEG: the library writes
// them into a one-pixel JPEG, so that the photo's megabytes are never passed through it.
QByteArray MetadataSegments(const TGPImage &image) {
  return ApplicationSegments(WriteMetadataWithLibrary(TinyJpeg(), image));
}

} // namespace

bool IsPhotoContainer(int libraryImageType) {
  using namespace Exiv2::ImageType;
  static constexpr int kPhotoTypes[] = {jpeg, exv, tiff, png, webp, bmff, cr2, crw, mrw, orf, raf, rw2};
  return std::find(std::begin(kPhotoTypes), std::end(kPhotoTypes), libraryImageType) != std::end(kPhotoTypes);
}

void ReadMetadata(const QByteArray &encoded, TGPImage &image) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::Image::AutoPtr file = OpenEncoded(encoded);
    file->readMetadata();
    ReadExif(file->exifData(), image);
    if (file->iccProfileDefined())
      image.IccProfile = FromDataBuf(*file->iccProfile());
    file->writeXmpFromPacket(true); // the packet as stored, not serialised anew
    image.XmpPacket = QByteArray::fromStdString(file->xmpPacket());
    if (!file->iptcData().empty())
      image.IptcData = FromDataBuf(Exiv2::IptcParser::encode(file->iptcData()));
  } catch (const std::exception &error) {
    RaiseMetadataError(Tr("cannot read the metadata"), error);
  }
}

QString MakerNoteLensName(const TGPImage &image) {
  if (image.ExtraExifItems.empty())
    return {};
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::ExifData exif;
    for (const TPropertyItem &item : image.ExtraExifItems)
      AddItem(exif, item);
    const auto lens = Exiv2::lensName(exif);
    return lens == exif.end() ? QString() : QString::fromStdString(lens->print(&exif)).trimmed();
  } catch (const std::exception &) {
    return {}; // an unreadable maker note names no lens
  }
}

bool HasMetadata(const TGPImage &image) {
  return !image.PropertyItems.empty() || !image.ExtraExifItems.empty() ||
         !image.IccProfile.isEmpty() || !image.XmpPacket.isEmpty() || !image.IptcData.isEmpty();
}

QByteArray ExifBlock(const TGPImage &image) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  if (image.PropertyItems.empty() && image.ExtraExifItems.empty())
    return {};
  try {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, BuildExif(image));
    return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
  } catch (const std::exception &error) {
    RaiseMetadataError(Tr("cannot write the metadata"), error);
  }
}

void ReadExifBlock(const QByteArray &block, TGPImage &image) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::ExifData exif;
    Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte *>(block.constData()),
                              uint32_t(block.size()));
    ReadExif(exif, image);
  } catch (const std::exception &error) {
    RaiseMetadataError(Tr("cannot read the metadata"), error);
  }
}

QByteArray XmpWithoutLocation(const QByteArray &packet) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  if (packet.isEmpty())
    return packet;
  Exiv2::XmpData xmp;
  if (Exiv2::XmpParser::decode(xmp, packet.toStdString()) != 0)
    return {}; // a packet the library cannot read could hide a location: it is dropped whole
  bool removed = false;
  for (auto it = xmp.begin(); it != xmp.end();) {
    if (it->key().rfind("Xmp.exif.GPS", 0) == 0) {
      it = xmp.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (!removed)
    return packet;
  std::string out;
  if (Exiv2::XmpParser::encode(out, xmp) != 0)
    return {};
  return QByteArray::fromStdString(out);
}

QByteArray WriteMetadata(const QByteArray &encoded, const TGPImage &image) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  if (IsJpegStream(encoded))
    return InsertAfterJfif(encoded, MetadataSegments(image));
  // The library writes a PNG's profile chunk without a name, which readers reject, and its EXIF
  // as a text chunk of one program's making: both go into the standard chunks (iCCP, eXIf).
  if (IsPngStream(encoded)) {
    const QByteArray withText = WriteMetadataWithLibrary(encoded, image, TChunkWriter::Own);
    return InsertPngExif(InsertPngIccProfile(withText, image.IccProfile), ExifBlock(image));
  }
  return WriteMetadataWithLibrary(encoded, image);
}

} // namespace tessella
