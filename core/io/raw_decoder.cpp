#include "core/io/raw_decoder.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/auto_orient.h"
#include "core/io/exif_metadata.h"
#include "core/io/load_error.h"
#include "core/io/jpeg_codec.h"
#include "core/raster/pixel_buffer.h"

#include <libraw/libraw.h>

#include <atomic>
#include <memory>

namespace tessella {

namespace {

std::atomic<TRawDecode> gRawDecode{TRawDecode::Demosaic};

// What LibRaw would print about the file (data running out or corrupted, memory running out),
// kept for the error instead: the first complaint.
struct TRawComplaint {
  QString Text;
  void Take(const QString &text) {
    if (Text.isEmpty())
      Text = text;
  }
};

void DataError(void *data, const char *, const int offset) {
  static_cast<TRawComplaint *>(data)->Take(offset < 0 ? Tr("the file is truncated")
                                                      : Tr("the data is corrupted at byte %1").arg(offset));
}

void MemoryError(void *data, const char *, const char *where) {
  static_cast<TRawComplaint *>(data)->Take(Tr("out of memory in %1").arg(QString::fromUtf8(where)));
}

// Raises with LibRaw's complaint, or the status it returned, when either tells of a failure.
void Check(int code, const TRawComplaint &complaint, const QString &name) {
  if (!complaint.Text.isEmpty())
    FailLoad(name, complaint.Text);
  if (code != LIBRAW_SUCCESS)
    FailLoad(name, Tr("not a readable camera raw file (%1)").arg(QString::fromUtf8(libraw_strerror(code))));
}

struct TProcessedFree {
  void operator()(libraw_processed_image_t *p) const { LibRaw::dcraw_clear_mem(p); }
};
using TProcessed = std::unique_ptr<libraw_processed_image_t, TProcessedFree>;

QImage FromRgb(const libraw_processed_image_t &rgb, const QString &name) {
  if (rgb.type != LIBRAW_IMAGE_BITMAP || rgb.colors != 3 || rgb.bits != 8 ||
      rgb.data_size < unsigned(rgb.width) * rgb.height * 3)
    FailLoad(name, Tr("the file is damaged"));
  QImage pixels = AllocateArgbImage(rgb.width, rgb.height);
  const uint8_t *in = rgb.data;
  for (int y = 0; y < rgb.height; ++y) {
    auto *out = reinterpret_cast<uint32_t *>(pixels.scanLine(y));
    for (int x = 0; x < rgb.width; ++x, in += 3)
      out[x] = 0xFF000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
  }
  return pixels;
}

// The embedded JPEG preview; with fullSizeOnly, only when it is as large as the developed
// picture would be.
QImage EmbeddedPreview(LibRaw &raw, const QString &name, bool fullSizeOnly) {
  if (raw.unpack_thumb() != LIBRAW_SUCCESS || raw.imgdata.thumbnail.tformat != LIBRAW_THUMBNAIL_JPEG)
    return {};
  const auto &sizes = raw.imgdata.sizes;
  const auto &thumb = raw.imgdata.thumbnail;
  if (fullSizeOnly && std::max(thumb.twidth, thumb.theight) < std::max(sizes.width, sizes.height))
    return {};
  const QByteArray jpeg(thumb.thumb, qsizetype(thumb.tlength));
  try {
    return DecodeJpeg(jpeg, ReadJpegHeader(jpeg, name), name);
  } catch (const ETessellaError &) {
    return {}; // a damaged preview: the raw data is developed instead
  }
}

void ReadRawMetadata(const QByteArray &bytes, TGPImage &image) {
  try {
    ReadMetadata(bytes, image);
  } catch (const ETessellaError &) {
    image.RemoveAllMetadata(); // damaged metadata does not spoil a decodable picture
  }
}

} // namespace

void SetRawDecode(TRawDecode mode) { gRawDecode = mode; }
TRawDecode RawDecodeMode() { return gRawDecode; }

bool IsRawStream(const QByteArray &bytes) {
  return bytes.startsWith("FUJIFILMCCD-RAW") || (bytes.size() >= 12 && bytes.mid(4, 8) == "ftypcrx ");
}

IGPImage DecodeRaw(const QByteArray &bytes, const QString &name, TRawDecode mode) {
  auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE); // large: kept off the stack
  TRawComplaint complaint;
  raw->set_dataerror_handler(DataError, &complaint);
  raw->set_memerror_handler(MemoryError, &complaint);
  const int opened = raw->open_buffer(const_cast<char *>(bytes.constData()), size_t(bytes.size()));
  if (opened != LIBRAW_SUCCESS)
    Check(opened, complaint, name);
  complaint = {}; // what identifying the file met does not spoil a preview; the raw data is checked below
  const auto &sizes = raw->imgdata.sizes;
  // The sensor's samples and the developed picture are both held while developing.
  AdmitDecodedSize(name, sizes.raw_width, sizes.raw_height);
  AdmitDecodedSize(name, sizes.width, sizes.height);
  auto image = std::make_shared<TGPImage>(QImage(), TRawFormat::CameraRaw);
  ReadRawMetadata(bytes, *image);
  if (mode != TRawDecode::Demosaic) {
    if (QImage preview = EmbeddedPreview(*raw, name, mode == TRawDecode::PreferPreview); !preview.isNull()) {
      image->SetPixels(std::move(preview)); // stored as the sensor lies: the orientation tag turns it
      return AutoOrient(image);
    }
  }
  raw->imgdata.params.use_camera_wb = 1;
  raw->imgdata.params.output_bps = 8;
  Check(raw->unpack(), complaint, name);
  Check(raw->dcraw_process(), complaint, name);
  int error = LIBRAW_SUCCESS;
  const TProcessed rgb(raw->dcraw_make_mem_image(&error));
  if (!rgb)
    Check(error == LIBRAW_SUCCESS ? LIBRAW_UNSPECIFIED_ERROR : error, complaint, name);
  image->SetPixels(FromRgb(*rgb, name)); // LibRaw has turned it by the file's orientation
  MarkUpright(*image);
  return image;
}

} // namespace tessella
