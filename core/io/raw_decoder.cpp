#include "core/io/raw_decoder.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/auto_orient.h"
#include "core/io/exif_metadata.h"
#include "core/io/load_error.h"
#include "core/io/jpeg_codec.h"
#include "core/io/shrink_on_load.h"
#include "core/raster/pixel_buffer.h"

#include <libraw/libraw.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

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

// Which embedded preview will do: any, one as large as the developed picture would be, or one
// showing the whole picture that covers a size (as the sensor lies).
struct TPreviewNeed {
  enum class TKind { Any, FullSize, Covering } Kind = TKind::Any;
  QSize Covered;
};

bool PreviewWillDo(const LibRaw &raw, const TPreviewNeed &need) {
  const auto &sizes = raw.imgdata.sizes;
  const QSize preview(raw.imgdata.thumbnail.twidth, raw.imgdata.thumbnail.theight);
  switch (need.Kind) {
  case TPreviewNeed::TKind::Any:
    return true;
  case TPreviewNeed::TKind::FullSize:
    return std::max(preview.width(), preview.height()) >= std::max(sizes.width, sizes.height);
  case TPreviewNeed::TKind::Covering:
    return SameAspect(preview, QSize(sizes.width, sizes.height)) && CoversSize(preview, need.Covered);
  }
  return false;
}

// The embedded JPEG preview when it will do.
QImage EmbeddedPreview(LibRaw &raw, const QString &name, const TPreviewNeed &need) {
  if (raw.unpack_thumb() != LIBRAW_SUCCESS || raw.imgdata.thumbnail.tformat != LIBRAW_THUMBNAIL_JPEG)
    return {};
  const auto &thumb = raw.imgdata.thumbnail;
  if (!PreviewWillDo(raw, need))
    return {};
  const QByteArray jpeg(thumb.thumb, qsizetype(thumb.tlength));
  try {
    const TJpegHeader header = ReadJpegHeader(jpeg, name);
    const bool covering = need.Kind == TPreviewNeed::TKind::Covering;
    if (covering && !CoversSize({header.Width, header.Height}, need.Covered))
      return {}; // the JPEG is smaller than its directory said
    return DecodeJpeg(jpeg, header, name, {},
                      covering ? SmallestJpegScale(header.Width, header.Height, need.Covered) : kJpegFullScale);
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

IGPImage DecodeRaw(const QByteArray &bytes, const QString &name, TRawDecode mode, const TResizeRule &shrinkFor) {
  auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE); // large: kept off the stack
  TRawComplaint complaint;
  raw->set_dataerror_handler(DataError, &complaint);
  raw->set_memerror_handler(MemoryError, &complaint);
  const int opened = raw->open_buffer(const_cast<char *>(bytes.constData()), size_t(bytes.size()));
  if (opened != LIBRAW_SUCCESS)
    Check(opened, complaint, name);
  complaint = {}; // what identifying the file met does not spoil a preview; the raw data is checked below
  const auto &sizes = raw->imgdata.sizes;
  const QSize sensor(sizes.width, sizes.height);
  const bool sideways = (sizes.flip & 4) != 0; // LibRaw's flip: 5 and 6 are quarter turns
  const std::optional<QSize> target = ShrinkTarget(sideways ? sensor.transposed() : sensor, shrinkFor);
  // The sensor's samples and the developed picture are both held while developing; at half
  // size the picture is a quarter of the sensor.
  AdmitDecodedSize(name, sizes.raw_width, sizes.raw_height);
  AdmitDecodedSize(name, target ? (sizes.width + 1) / 2 : sizes.width, target ? (sizes.height + 1) / 2 : sizes.height);
  auto image = std::make_shared<TGPImage>(QImage(), TRawFormat::CameraRaw);
  ReadRawMetadata(bytes, *image);
  if (mode != TRawDecode::Demosaic) {
    TPreviewNeed need;
    if (mode == TRawDecode::PreferPreview)
      need = target ? TPreviewNeed{TPreviewNeed::TKind::Covering, sideways ? target->transposed() : *target}
                    : TPreviewNeed{TPreviewNeed::TKind::FullSize, {}};
    if (QImage preview = EmbeddedPreview(*raw, name, need); !preview.isNull()) {
      image->SetPixels(std::move(preview)); // stored as the sensor lies: the orientation tag turns it
      return AutoOrient(image);
    }
  }
  // Half size takes each 2 x 2 cell of the colour mosaic as one pixel: no interpolation at all.
  raw->imgdata.params.half_size = target ? 1 : 0;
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
