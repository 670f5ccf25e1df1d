/*
 * Decodes a still WebP from memory into a 32-bit ARGB image and encodes one back, carrying the
 * ICC, XMP and EXIF chunks both ways. DecodeWebp reads the header features and checks the size
 * before it allocates, then decodes straight into the image's rows. After that, ReadWebpMetadata
 * demuxes the same bytes a second time to get the chunks. EncodeWebp produces a bare bitstream
 * with WebPEncode, and AddChunks rewraps it through the mux library only when there is metadata
 * (or a C2PA manifest) to add.
 */
#include "core/io/webp_codec.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/exif_metadata.h"
#include "core/io/load_error.h"
#include "core/raster/pixel_buffer.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tessella {

namespace {

// Returns the first chunk with the given fourcc, or an empty array when there is none; the bytes
// are copied before the iterator is released, so the result outlives both iterator and demuxer.
QByteArray ChunkOf(const WebPDemuxer *demux, const char *fourcc) {
  WebPChunkIterator chunk;
  if (!WebPDemuxGetChunk(demux, fourcc, 1, &chunk))
    return {};
  QByteArray data(reinterpret_cast<const char *>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
  WebPDemuxReleaseChunkIterator(&chunk);
  return data;
}

void ReadWebpMetadata(const QByteArray &bytes, TGPImage &image) {
  const WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
  // The deleter runs on every return path; a stream the demuxer cannot parse gives null, and the
  // image then keeps no metadata at all.
  const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer *)> demux(WebPDemux(&data), WebPDemuxDelete);
  if (!demux)
    return;
  image.IccProfile = ChunkOf(demux.get(), "ICCP");
  image.XmpPacket = ChunkOf(demux.get(), "XMP ");
  QByteArray exif = ChunkOf(demux.get(), "EXIF");
  if (exif.startsWith(QByteArrayLiteral("Exif\0\0")))
    exif.remove(0, 6); // some writers keep the JPEG segment's prefix
  if (!exif.isEmpty()) {
    // Both property lists are cleared on failure, so no part of a half-read block is kept.
    try {
      ReadExifBlock(exif, image);
    } catch (const ETessellaError &) {
      image.PropertyItems.clear(); // damaged EXIF does not spoil a decodable picture
      image.ExtraExifItems.clear();
    }
  }
}

// Returns the bitstream untouched when nothing is to be added, sparing a mux round trip; otherwise
// each non-empty payload becomes one chunk, so an image with only an ICC profile gets just ICCP.
QByteArray AddChunks(const QByteArray &bitstream, const TGPImage &image) {
  const QByteArray exif = ExifBlock(image);
  if (exif.isEmpty() && image.XmpPacket.isEmpty() && image.IccProfile.isEmpty() && image.C2pa.IsEmpty())
    return bitstream;
  const WebPData data{reinterpret_cast<const uint8_t *>(bitstream.constData()), size_t(bitstream.size())};
  // copy_data 0: the mux refers to bitstream's bytes, which stay alive until the mux is deleted at
  // the end of this function.
  const std::unique_ptr<WebPMux, void (*)(WebPMux *)> mux(WebPMuxCreate(&data, 0), WebPMuxDelete);
  if (!mux)
    RaiseGPError(TGPStatus::GenericError, "WebP encoder: cannot add the metadata");
  const auto set = [&](const char *fourcc, const QByteArray &payload) {
    if (payload.isEmpty())
      return;
    const WebPData chunk{reinterpret_cast<const uint8_t *>(payload.constData()), size_t(payload.size())};
    // copy_data 1: the mux keeps its own copy of each payload.
    if (WebPMuxSetChunk(mux.get(), fourcc, &chunk, 1) != WEBP_MUX_OK)
      RaiseGPError(TGPStatus::GenericError, "WebP encoder: cannot add the metadata");
  };
  set("ICCP", image.IccProfile);
  set("EXIF", exif);
  set("XMP ", image.XmpPacket);
  set("C2PA", image.C2pa.Jumbf);
  WebPData assembled;
  WebPDataInit(&assembled);
  // Assembly allocates assembled.bytes; they are copied into out and then freed by WebPDataClear.
  if (WebPMuxAssemble(mux.get(), &assembled) != WEBP_MUX_OK)
    RaiseGPError(TGPStatus::GenericError, "WebP encoder: cannot add the metadata");
  QByteArray out(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
  WebPDataClear(&assembled);
  return out;
}

} // namespace

// Checks the RIFF container: "RIFF" at bytes 0..3, a size field at 4..7 that is not read, and
// "WEBP" at 8..11; anything shorter than 12 bytes is refused.
bool IsWebpStream(const QByteArray &bytes) {
  return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

IGPImage DecodeWebp(const QByteArray &bytes, const QString &name) {
  const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
  WebPBitstreamFeatures features;
  // Only the header is parsed here, so the dimensions and the animation flag are known before any
  // pixel memory is taken.
  if (WebPGetFeatures(data, size_t(bytes.size()), &features) != VP8_STATUS_OK)
    FailLoad(name, Tr("the file is damaged"));
  if (features.has_animation)
    FailLoad(name, Tr("animated WebP files are not supported"));
  AdmitDecodedSize(name, features.width, features.height);
  QImage pixels = AllocateArgbImage(features.width, features.height);
  // Decodes directly into the QImage with its own stride, so padded rows are honoured; BGRA byte
  // order is the blue-first layout of ARGB32.
  if (!WebPDecodeBGRAInto(data, size_t(bytes.size()), pixels.bits(), size_t(pixels.sizeInBytes()),
                          int(pixels.bytesPerLine())))
    FailLoad(name, Tr("the file is damaged"));
  auto image = std::make_shared<TGPImage>(std::move(pixels), TRawFormat::Webp);
  // Metadata is read after the pixels, and its failures are swallowed, so missing or broken chunks
  // never stop the picture from loading.
  ReadWebpMetadata(bytes, *image);
  return image;
}

QByteArray EncodeWebp(const TGPImage &image, int quality, bool lossless) {
  const QImage &pixels = image.Pixels();
  WebPConfig config;
  if (!WebPConfigInit(&config))
    RaiseGPError(TGPStatus::GenericError, "WebP encoder: library mismatch");
  config.lossless = lossless ? 1 : 0;
  // Quality is clamped, so 0 becomes 1 and 150 becomes 100; in lossless mode the quality field is
  // fixed at 75 instead.
  config.quality = lossless ? 75.0f : float(std::clamp(quality, 1, 100));
  config.method = lossless ? 1 : 4; // lossless effort beyond 1 buys little for photos
  config.thread_level = 1;
  WebPPicture picture;
  WebPPictureInit(&picture);
  // use_argb follows the mode: lossless encodes from ARGB, and lossy lets the import convert to
  // YUV.
  picture.use_argb = lossless ? 1 : 0;
  picture.width = pixels.width();
  picture.height = pixels.height();
  // RGB32 is taken as it is because its alpha bytes are all 0xFF; every other format is converted
  // to blue-first ARGB32.
  const QImage argb = pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32
                          ? pixels
                          : pixels.convertToFormat(QImage::Format_ARGB32);
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  // The comma expression installs the memory writer only after a successful import; if the import
  // fails, WebPEncode is never called.
  const bool ok = WebPPictureImportBGRA(&picture, argb.constBits(), int(argb.bytesPerLine())) &&
                  (picture.writer = WebPMemoryWrite, picture.custom_ptr = &writer, WebPEncode(&config, &picture));
  const int error = picture.error_code;
  WebPPictureFree(&picture);
  // Copied even on failure, so the writer's buffer is freed on every path before anything is
  // raised.
  QByteArray bitstream(reinterpret_cast<const char *>(writer.mem), qsizetype(writer.size));
  WebPMemoryWriterClear(&writer);
  if (!ok)
    RaiseGPError(TGPStatus::GenericError, "WebP encoder: error " + std::to_string(error));
  return AddChunks(bitstream, image);
}

} // namespace tessella
