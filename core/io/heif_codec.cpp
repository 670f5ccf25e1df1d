/*
 * Reads and writes HEIF and AVIF files through libheif. Decoding opens the primary image handle,
 * may swap in a stored thumbnail, checks the sizes libheif would allocate, decodes to interleaved
 * RGBA and repacks it into ARGB32 scan lines, then attaches the primary picture's EXIF, XMP and
 * ICC profile and marks the image upright. Encoding runs the other way: ARGB words go into an RGB
 * plane, then the ICC profile, EXIF and XMP are attached before the context is written into a
 * QByteArray through a callback. Every libheif object sits in a unique_ptr with the library's own
 * release function, so it is freed on any exit, including a raised error.
 */
#include "core/io/heif_codec.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/auto_orient.h"
#include "core/io/exif_metadata.h"
#include "core/io/heif_derived_size.h"
#include "core/io/load_error.h"
#include "core/io/shrink_on_load.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/pixel_buffer.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace tessella {

namespace {

// At its peak a decode holds the library's YUV planes, its RGBA copy and ours.
constexpr int64_t kHeifBytesPerPixel = 8;

// Binds the library's release function as a template argument, so the unique_ptr holds no function
// pointer; the const element types match release functions that take const pointers.
template <typename T, void (*Free)(T *)> struct TDeleter {
  void operator()(T *p) const { Free(p); }
};
using TContext = std::unique_ptr<heif_context, TDeleter<heif_context, heif_context_free>>;
using THandle = std::unique_ptr<heif_image_handle, TDeleter<const heif_image_handle, heif_image_handle_release>>;
using TImage = std::unique_ptr<heif_image, TDeleter<const heif_image, heif_image_release>>;
using TEncoderPtr = std::unique_ptr<heif_encoder, TDeleter<heif_encoder, heif_encoder_release>>;

// Turns any libheif read error into a load failure naming the file, with libheif's own message in
// the text.
void CheckRead(const heif_error &error, const QString &name) {
  if (error.code != heif_error_Ok)
    FailLoad(name, Tr("the file is damaged (%1)").arg(QString::fromUtf8(error.message)));
}

// Encoding errors raise a generic GP error instead, since this path has no input file to name.
void CheckWrite(const heif_error &error) {
  if (error.code != heif_error_Ok)
    RaiseGPError(TGPStatus::GenericError, std::string("HEIF encoder: ") + error.message);
}

// The EXIF block of an "Exif" item: a four-byte offset to the TIFF header comes first.
QByteArray ExifOfItem(const QByteArray &item) {
  if (item.size() < 4)
    return {};
  // Big-endian offset counted from the end of the four bytes: for 00 00 00 06 the TIFF header
  // starts at byte 4 + 6 = 10.
  const uint32_t offset = (uint32_t(uint8_t(item[0])) << 24) | (uint32_t(uint8_t(item[1])) << 16) |
                          (uint32_t(uint8_t(item[2])) << 8) | uint32_t(uint8_t(item[3]));
  // An offset past the data gives an empty block, which ReadExifBlock is then handed; an offset
  // equal to the remaining size also gives an empty block.
  return offset > uint32_t(item.size() - 4) ? QByteArray() : item.mid(4 + qsizetype(offset));
}

void ReadHeifMetadata(const heif_image_handle *handle, TGPImage &image) {
  const int count = heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
  // A negative count from libheif becomes an empty list, so the loop does nothing.
  std::vector<heif_item_id> ids(size_t(std::max(count, 0)));
  heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, ids.data(), count);
  for (const heif_item_id id : ids) {
    QByteArray data(qsizetype(heif_image_handle_get_metadata_size(handle, id)), '\0');
    // A block that cannot be copied out is skipped; the other blocks are still read.
    if (heif_image_handle_get_metadata(handle, id, data.data()).code != heif_error_Ok)
      continue;
    const QByteArray type = heif_image_handle_get_metadata_type(handle, id);
    const QByteArray content = heif_image_handle_get_metadata_content_type(handle, id);
    if (type == "Exif") {
      try {
        ReadExifBlock(ExifOfItem(data), image);
      } catch (const ETessellaError &) {
        // Both EXIF stores are cleared so that no half-read entries remain.
        image.PropertyItems.clear(); // damaged EXIF does not spoil a decodable picture
        image.ExtraExifItems.clear();
      }
    } else if (type == "mime" && content == "application/rdf+xml") {
      // When several XMP items are present, the last one read is kept.
      image.XmpPacket = data;
    }
  }
  // A size of zero means no raw profile, and the ICC field is left as it was.
  if (const size_t size = heif_image_handle_get_raw_color_profile_size(handle)) {
    QByteArray icc(qsizetype(size), '\0');
    if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code == heif_error_Ok)
      image.IccProfile = icc;
  }
}

// Writer callback for heif_context_write: userdata is the QByteArray handed to that call, and each
// chunk is appended in order; it always reports success.
heif_error AppendToArray(heif_context *, const void *data, size_t size, void *userdata) {
  static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

bool IsHeifStream(const QByteArray &bytes) {
  // Cheap rejection first: a HEIF file starts with an 'ftyp' box, whose type sits at bytes 4..7.
  // libheif then inspects at most the first 64 KiB.
  if (bytes.size() < 12 || bytes.mid(4, 4) != "ftyp")
    return false;
  const heif_filetype_result kind =
      heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.constData()), int(std::min<qsizetype>(bytes.size(), 1 << 16)));
  // Supported and unsupported brands both count as HEIF.
  return kind == heif_filetype_yes_supported || kind == heif_filetype_yes_unsupported;
}

namespace {

// The file's primary picture, not yet decoded.
struct TPrimary {
  TContext Context;
  // Declared after Context, so it is destroyed first and is released while its context still
  // exists.
  THandle Handle;
};

// The context reads `bytes` without copying, so the caller's array must outlive the returned
// TPrimary.
TPrimary OpenPrimary(const QByteArray &bytes, const QString &name) {
  TPrimary primary{TContext(heif_context_alloc()), nullptr};
  CheckRead(heif_context_read_from_memory_without_copy(primary.Context.get(), bytes.constData(),
                                                       size_t(bytes.size()), nullptr),
            name);
  heif_image_handle *handle = nullptr;
  CheckRead(heif_context_get_primary_image_handle(primary.Context.get(), &handle), name);
  // The handle is adopted only after the check passes; if the check raises, the context alone is
  // freed.
  primary.Handle.reset(handle);
  return primary;
}

} // namespace

IGPImage HeifMetadata(const QByteArray &bytes, const QString &name) {
  const TPrimary primary = OpenPrimary(bytes, name);
  // Only the metadata is read; the image carries an empty QImage.
  auto image = std::make_shared<TGPImage>(QImage(), TRawFormat::Heif);
  ReadHeifMetadata(primary.Handle.get(), *image);
  MarkUpright(*image);
  return image;
}

namespace {

// The first thumbnail stored with the picture, or nothing; its item's id in `id`.
THandle FirstThumbnail(const heif_image_handle *primary, heif_item_id &id) {
  heif_image_handle *thumbnail = nullptr;
  // Asks for at most one thumbnail id; with none, or when fetching it fails, the result is null
  // and the caller decodes the primary picture.
  if (heif_image_handle_get_list_of_thumbnail_IDs(primary, &id, 1) != 1 ||
      heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
    return nullptr;
  return THandle(thumbnail);
}

QSize HandleSize(const heif_image_handle *handle) {
  return {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
}

// The smallest stored thumbnail that shows the whole picture and covers what the rule makes
// of it, or nothing; its item's id in `id`. Sizes are those after the items' own turns.
THandle CoveringThumbnail(const heif_image_handle *primary, const TResizeRule &rule, heif_item_id &id) {
  const QSize upright = HandleSize(primary);
  const std::optional<QSize> target = ShrinkTarget(upright, rule);
  // When ShrinkTarget gives no size, the count is zero and no thumbnail is considered.
  const int count = target ? heif_image_handle_get_number_of_thumbnails(primary) : 0;
  std::vector<heif_item_id> ids(size_t(std::max(count, 0)));
  heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
  THandle best;
  int64_t bestPixels = 0;
  for (const heif_item_id candidate : ids) {
    heif_image_handle *thumbnail = nullptr;
    if (heif_image_handle_get_thumbnail(primary, candidate, &thumbnail).code != heif_error_Ok)
      continue;
    THandle handle(thumbnail);
    const QSize size = HandleSize(thumbnail);
    const int64_t pixels = int64_t(size.width()) * size.height();
    // Keeps the smallest qualifying thumbnail: with a 320x240 and a 1024x768 thumbnail and a
    // target that only the larger covers, the 1024x768 one is taken.
    if (SameAspect(size, upright) && CoversSize(size, *target) && (!best || pixels < bestPixels)) {
      best = std::move(handle);
      bestPixels = pixels;
      id = candidate;
    }
  }
  return best;
}

} // namespace

IGPImage DecodeHeif(const QByteArray &bytes, const QString &name, THeifPicture which, const TResizeRule &shrinkFor) {
  const TPrimary primary = OpenPrimary(bytes, name);
  heif_item_id id = 0;
  const THandle thumbnail = which == THeifPicture::ThumbnailIfAny ? FirstThumbnail(primary.Handle.get(), id)
                                                                  : CoveringThumbnail(primary.Handle.get(), shrinkFor, id);
  if (!thumbnail)
    heif_context_get_primary_image_ID(primary.Context.get(), &id);
  heif_image_handle *rawHandle = thumbnail ? thumbnail.get() : primary.Handle.get();
  // A grid or an overlay is allocated at the size its own data declares, before any tile.
  if (const std::optional<THeifOutputSize> output = HeifDerivedOutputSize(bytes, id))
    CheckImageSize(name, output->Width, output->Height);
  // Bounds peak memory at 8 bytes per pixel: an 8000x6000 picture counts as 8000 * 6000 * 8 =
  // 384,000,000 bytes.
  AdmitDecodedSize(name, heif_image_handle_get_width(rawHandle), heif_image_handle_get_height(rawHandle),
                   kHeifBytesPerPixel);
  heif_image *rawImage = nullptr;
  CheckRead(heif_decode_image(rawHandle, &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr),
            name);
  // Holds the decoded picture so that it is released when FailLoad raises below, and on return.
  const TImage decoded(rawImage);
  int stride = 0;
  const uint8_t *plane = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
  const int w = heif_image_get_width(rawImage, heif_channel_interleaved);
  const int h = heif_image_get_height(rawImage, heif_channel_interleaved);
  if (!plane || !IsAcceptableImageSize(w, h))
    FailLoad(name, Tr("the file is damaged"));
  QImage pixels = AllocateArgbImage(w, h);
  // Rows start at the library's stride, which may exceed w * 4. Each RGBA byte group becomes one
  // 0xAARRGGBB word: bytes 10 20 30 FF give 0xFF102030.
  ForEachScanLine(pixels, [&](uint32_t *out, int y) {
    const uint8_t *in = plane + ptrdiff_t(y) * stride;
    for (int x = 0; x < w; ++x, in += 4)
      out[x] = uint32_t(in[3]) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
  });
  auto image = std::make_shared<TGPImage>(std::move(pixels), TRawFormat::Heif);
  // The metadata comes from the primary picture even when a thumbnail's pixels were decoded.
  ReadHeifMetadata(primary.Handle.get(), *image);
  MarkUpright(*image); // the file's own transforms have been applied; its EXIF only describes them
  return image;
}

bool HeifCanEncodeHevc() { return heif_have_encoder_for_format(heif_compression_HEVC) != 0; }

QByteArray EncodeHeif(const TGPImage &image, int quality, THeifCodec codec) {
  const QImage &pixels = image.Pixels();
  const int width = pixels.width();
  const int height = pixels.height();
  heif_image *rawImage = nullptr;
  CheckWrite(heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage));
  const TImage picture(rawImage);
  // One interleaved plane with 8 bits per channel and three bytes per pixel, so alpha is not
  // stored.
  CheckWrite(heif_image_add_plane(rawImage, heif_channel_interleaved, width, height, 8));
  int stride = 0;
  uint8_t *plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
  // Other depths are converted so that every scan line can be read as 32-bit ARGB words.
  const QImage argb = pixels.depth() == 32 ? pixels : pixels.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto *in = reinterpret_cast<const uint32_t *>(argb.constScanLine(y));
    uint8_t *out = plane + ptrdiff_t(y) * stride;
    for (int x = 0; x < width; ++x, out += 3) {
      // Splits 0xAARRGGBB into R, G and B and drops A: 0x80FF4020 gives FF 40 20.
      out[0] = uint8_t(in[x] >> 16);
      out[1] = uint8_t(in[x] >> 8);
      out[2] = uint8_t(in[x]);
    }
  }
  // The "prof" type marks the profile as raw ICC data; an image without a profile gets none.
  if (!image.IccProfile.isEmpty())
    CheckWrite(heif_image_set_raw_color_profile(rawImage, "prof", image.IccProfile.constData(),
                                                size_t(image.IccProfile.size())));
  TContext context(heif_context_alloc());
  heif_encoder *rawEncoder = nullptr;
  // AVIF uses the AV1 encoder and everything else HEVC; when no such encoder exists, CheckWrite
  // raises here.
  CheckWrite(heif_context_get_encoder_for_format(
      context.get(), codec == THeifCodec::Avif ? heif_compression_AV1 : heif_compression_HEVC, &rawEncoder));
  const TEncoderPtr encoder(rawEncoder);
  // Out-of-range qualities are pinned: 0 becomes 1 and 150 becomes 100.
  CheckWrite(heif_encoder_set_lossy_quality(rawEncoder, std::clamp(quality, 1, 100)));
  heif_image_handle *rawHandle = nullptr;
  CheckWrite(heif_context_encode_image(context.get(), rawImage, rawEncoder, nullptr, &rawHandle));
  const THandle handle(rawHandle);
  // An image without EXIF gives an empty block, and no Exif item is added.
  const QByteArray exif = ExifBlock(image);
  if (!exif.isEmpty())
    CheckWrite(heif_context_add_exif_metadata(context.get(), rawHandle, exif.constData(), int(exif.size())));
  if (!image.XmpPacket.isEmpty())
    CheckWrite(heif_context_add_XMP_metadata(context.get(), rawHandle, image.XmpPacket.constData(),
                                             int(image.XmpPacket.size())));
  QByteArray out;
  // Version 1 of the writer struct; each chunk libheif writes is appended to `out` by
  // AppendToArray.
  heif_writer writer{1, AppendToArray};
  CheckWrite(heif_context_write(context.get(), &writer, &out));
  return out;
}

} // namespace tessella
