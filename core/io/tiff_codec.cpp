#include "core/io/tiff_codec.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/exif_metadata.h"
#include "core/io/load_error.h"
#include "core/raster/opacity.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/pixel_buffer.h"

#include <QtEndian>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tessella {

namespace {

// Written files: LZW with the horizontal predictor, measured faster and smaller on photos than
// Deflate at level 1. Strips are compressed on their own, so bands of them go to separate threads.
constexpr uint32_t kRowsPerStrip = 64;
// No single allocation of libtiff's may exceed what the largest accepted photo needs.
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t(kMaxImagePixels) * 8;

// An in-memory file for libtiff's client interface: read from a fixed array or written into a
// growing one.
struct TMemoryFile {
  const char *ReadData = nullptr;
  QByteArray *WriteData = nullptr;
  qint64 Size = 0;
  qint64 Position = 0;
  std::string Error;
};

TMemoryFile &FileOf(thandle_t handle) { return *static_cast<TMemoryFile *>(handle); }

tmsize_t ReadProc(thandle_t handle, void *buffer, tmsize_t size) {
  TMemoryFile &file = FileOf(handle);
  const qint64 count = std::clamp<qint64>(file.Size - file.Position, 0, size);
  const char *data = file.ReadData ? file.ReadData : file.WriteData->constData();
  std::memcpy(buffer, data + file.Position, size_t(count));
  file.Position += count;
  return tmsize_t(count);
}

tmsize_t WriteProc(thandle_t handle, void *buffer, tmsize_t size) {
  TMemoryFile &file = FileOf(handle);
  if (!file.WriteData)
    return 0;
  QByteArray &data = *file.WriteData;
  const qint64 end = file.Position + size;
  if (end > data.size()) {
    if (end > data.capacity())
      data.reserve(std::max(end, data.capacity() * 2));
    data.resize(end);
  }
  std::memcpy(data.data() + file.Position, buffer, size_t(size));
  file.Position = end;
  file.Size = std::max(file.Size, end);
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  TMemoryFile &file = FileOf(handle);
  const qint64 base = whence == SEEK_CUR ? file.Position : whence == SEEK_END ? file.Size : 0;
  const qint64 target = base + qint64(offset);
  if (target < 0)
    return toff_t(-1);
  file.Position = target;
  return toff_t(target);
}

int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle) { return toff_t(FileOf(handle).Size); }

// A file being read is mapped as it is: libtiff reads its strips without copying them.
int MapProc(thandle_t handle, void **base, toff_t *size) {
  TMemoryFile &file = FileOf(handle);
  if (!file.ReadData)
    return 0;
  *base = const_cast<char *>(file.ReadData);
  *size = toff_t(file.Size);
  return 1;
}

void UnmapProc(thandle_t, void *, toff_t) {}

// The latest error is kept for the message: libtiff reports some errors and goes on, so the one
// said last is the one that made a call fail. libtiff's messages never reach the console.
int KeepError(TIFF *, void *user, const char *, const char *format, va_list args) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  static_cast<TMemoryFile *>(user)->Error = text;
  return 1;
}

int IgnoreWarning(TIFF *, void *, const char *, const char *, va_list) { return 1; }

using TTiffPtr = std::unique_ptr<TIFF, void (*)(TIFF *)>;

TTiffPtr OpenMemory(TMemoryFile &file, const char *mode) {
  const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions *)> options(TIFFOpenOptionsAlloc(),
                                                                              TIFFOpenOptionsFree);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxLibraryAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
  return TTiffPtr(TIFFClientOpenExt("memory", mode, &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                    MapProc, UnmapProc, options.get()),
                  TIFFClose);
}

// How the samples of one pixel are laid out, and what they mean.
struct TSampleLayout {
  int Width = 0;
  int Height = 0;
  int BitsPerSample = 8;
  int SamplesPerPixel = 1;
  bool Grey = false;
  bool WhiteIsZero = false;
  bool Alpha = false;
  bool Premultiplied = false;
};

// The layout of the current page; nothing for layouts left to the general reader.
std::optional<TSampleLayout> SampleLayoutOf(TIFF *tif) {
  uint32_t width = 0, height = 0;
  uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, format = 0, compression = 0;
  uint16_t extraCount = 0;
  uint16_t *extraTypes = nullptr;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
    return std::nullopt;
  TSampleLayout layout;
  layout.Width = int(std::min<uint32_t>(width, INT32_MAX));
  layout.Height = int(std::min<uint32_t>(height, INT32_MAX));
  layout.BitsPerSample = bits;
  layout.SamplesPerPixel = samples;
  layout.Grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
  layout.WhiteIsZero = photometric == PHOTOMETRIC_MINISWHITE;
  const int colours = layout.Grey ? 1 : 3;
  if ((!layout.Grey && photometric != PHOTOMETRIC_RGB) || (bits != 8 && bits != 16) || samples < colours ||
      planar != PLANARCONFIG_CONTIG || format != SAMPLEFORMAT_UINT || !TIFFIsCODECConfigured(compression))
    return std::nullopt;
  layout.Alpha = samples > colours && extraCount > 0 && extraTypes &&
                 (extraTypes[0] == EXTRASAMPLE_ASSOCALPHA || extraTypes[0] == EXTRASAMPLE_UNASSALPHA);
  layout.Premultiplied = layout.Alpha && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
  return layout;
}

uint32_t Unpremultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0)
    return 0;
  const auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Converts `count` pixels of samples (8 or 16 bits each) into 32-bit ARGB.
template <typename TSample>
void ConvertRow(const TSampleLayout &layout, const void *samples, int count, uint32_t *out) {
  constexpr int kShift = sizeof(TSample) == 2 ? 8 : 0;
  const auto *in = static_cast<const TSample *>(samples);
  const int step = layout.SamplesPerPixel;
  const int alphaAt = layout.Grey ? 1 : 3;
  for (int x = 0; x < count; ++x, in += step) {
    const uint32_t a = layout.Alpha ? uint32_t(in[alphaAt] >> kShift) : 255u;
    uint32_t r, g, b;
    if (layout.Grey) {
      const uint32_t v = uint32_t(in[0] >> kShift);
      r = g = b = layout.WhiteIsZero ? 255 - v : v;
    } else {
      r = uint32_t(in[0] >> kShift);
      g = uint32_t(in[1] >> kShift);
      b = uint32_t(in[2] >> kShift);
    }
    out[x] = layout.Premultiplied && a < 255 ? Unpremultiplied(r, g, b, a) : a << 24 | r << 16 | g << 8 | b;
  }
}

// 8-bit RGB without alpha, what scanners and exports mostly write: kept free of the per-pixel
// choices of the general routine.
void ConvertRgb8(const uint8_t *in, int count, uint32_t *out) {
  for (int x = 0; x < count; ++x, in += 3)
    out[x] = 0xff000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
}

void ConvertSamples(const TSampleLayout &layout, const void *samples, int count, uint32_t *out) {
  if (layout.BitsPerSample == 8 && layout.SamplesPerPixel == 3 && !layout.Grey)
    ConvertRgb8(static_cast<const uint8_t *>(samples), count, out);
  else if (layout.BitsPerSample == 16)
    ConvertRow<uint16_t>(layout, samples, count, out);
  else
    ConvertRow<uint8_t>(layout, samples, count, out);
}

// With the latest error libtiff gave for the file, when it gave one.
[[noreturn]] void FailDamaged(const QString &name, const std::string &said = {}) {
  FailLoad(name, said.empty() ? Tr("the file is damaged")
                              : Tr("the file is damaged (%1)").arg(QString::fromStdString(said)));
}

// The rows of an uncompressed 8-bit strip, straight from the file's bytes; null when the strip
// is compressed, or lies outside the file.
const uint8_t *StoredRows(TIFF *tif, const TSampleLayout &layout, const QByteArray &bytes, uint32_t strip,
                          tmsize_t size) {
  uint16_t compression = 0;
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  if (compression != COMPRESSION_NONE || layout.BitsPerSample != 8)
    return nullptr;
  const uint64_t offset = TIFFGetStrileOffset(tif, strip);
  if (offset > uint64_t(bytes.size()) || uint64_t(size) > uint64_t(bytes.size()) - offset)
    return nullptr;
  return reinterpret_cast<const uint8_t *>(bytes.constData()) + offset;
}

// The photo's bytes opened once more, for a thread of its own: libtiff's handles are not shared
// between threads.
struct TOwnReader {
  TMemoryFile File;
  TTiffPtr Tif;
  TOwnReader(const QByteArray &bytes, const QString &name)
      : File{bytes.constData(), nullptr, bytes.size()}, Tif(OpenMemory(File, "r")) {
    if (!Tif)
      FailDamaged(name, File.Error);
  }
};

// The rows of the image, reached without touching the image from the threads that fill them.
auto RowAccess(QImage &pixels) {
  uchar *const base = pixels.bits();
  const qsizetype stride = pixels.bytesPerLine();
  return [base, stride](int y) { return reinterpret_cast<uint32_t *>(base + stride * y); };
}

// Tiles lie on a grid of 16 pixels, so none needs to reach past the image rounded up to it;
// small images still often come in a writer's usual tile of 256 or 512 pixels.
constexpr uint32_t kTileGrid = 16;
constexpr uint32_t kAnyTileSide = 1024;
// Colour, alpha and a dozen spare channels (masks, spot colours) are as many as image editors
// write; more makes every block of rows a multiple of what the photo needs.
constexpr int kMaxSamplesPerPixel = 16;
// No tile or strip is decoded into more than this: the largest accepted photo in one strip of
// 16-bit RGBA, and the bound libtiff's own allocations get.
constexpr tmsize_t kMaxBlockBytes = kMaxLibraryAllocation;

// How the pixels are stored: in tiles, or in strips of whole rows.
struct TBlockLayout {
  bool Tiled = false;
  uint32_t Width = 0;    // of a tile; a strip is as wide as the image
  uint32_t Height = 0;   // rows of a tile or of a strip
  tmsize_t RowBytes = 0; // of a tile's row, or of the image's
  tmsize_t Bytes = 0;    // of a whole tile or strip, decoded
};

bool TileSideFits(uint32_t tile, int image) {
  const uint64_t grid = (uint64_t(image) + kTileGrid - 1) / kTileGrid * kTileGrid;
  return tile <= std::max<uint64_t>(grid, kAnyTileSide);
}

// The blocks of the current page, refused before anything is allocated for them when they are
// larger than the image they belong to, or than any photo needs.
TBlockLayout BlockLayoutOf(TIFF *tif, const TSampleLayout &layout, const QString &name) {
  if (layout.SamplesPerPixel > kMaxSamplesPerPixel)
    FailLoad(name, Tr("%1 samples per pixel are more than a photo has").arg(layout.SamplesPerPixel));
  TBlockLayout blocks;
  blocks.Tiled = TIFFIsTiled(tif);
  if (blocks.Tiled) {
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &blocks.Width);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &blocks.Height);
    if (blocks.Width == 0 || blocks.Height == 0)
      FailDamaged(name);
    if (!TileSideFits(blocks.Width, layout.Width) || !TileSideFits(blocks.Height, layout.Height))
      FailLoad(name, Tr("a tile of %1 x %2 pixels is larger than the image of %3 x %4")
                         .arg(blocks.Width)
                         .arg(blocks.Height)
                         .arg(layout.Width)
                         .arg(layout.Height));
    blocks.RowBytes = TIFFTileRowSize(tif);
    blocks.Bytes = TIFFTileSize(tif);
  } else {
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    blocks.Width = uint32_t(layout.Width);
    // Writers declare one strip for the whole image as 2^32 - 1 rows.
    blocks.Height = std::clamp<uint32_t>(rowsPerStrip, 1, uint32_t(layout.Height));
    blocks.RowBytes = TIFFScanlineSize(tif);
    blocks.Bytes = blocks.RowBytes * tmsize_t(blocks.Height);
  }
  if (blocks.RowBytes <= 0 || blocks.Bytes <= 0)
    FailDamaged(name);
  if (blocks.Bytes > kMaxBlockBytes)
    FailLoad(name, Tr("a tile or strip of %1 x %2 pixels takes more than %3 MB")
                       .arg(blocks.Width)
                       .arg(blocks.Height)
                       .arg(kMaxBlockBytes >> 20));
  return blocks;
}

// A buffer for one decoded block, taken at its first use: its bytes are only ever written by
// the decoder before they are read.
class TBlockBuffer {
public:
  explicit TBlockBuffer(tmsize_t size) : FSize(size) {}
  uint8_t *Data() {
    if (!FData)
      FData.reset(new uint8_t[size_t(FSize)]);
    return FData.get();
  }

private:
  tmsize_t FSize;
  std::unique_ptr<uint8_t[]> FData;
};

// Strips are decoded on every core, each band of them through its own handle.
void ReadStrips(const TSampleLayout &layout, const TBlockLayout &blocks, const QByteArray &bytes,
                const QString &name, QImage &pixels) {
  const int rows = int(blocks.Height);
  const tmsize_t rowBytes = blocks.RowBytes;
  const int strips = (layout.Height + rows - 1) / rows;
  const auto line = RowAccess(pixels);
  ParallelChunks(strips, [&](int begin, int end) {
    const TOwnReader reader(bytes, name);
    TIFF *own = reader.Tif.get();
    TBlockBuffer strip(blocks.Bytes); // only compressed strips need it
    for (int s = begin; s < end; ++s) {
      const int y = s * rows;
      const int count = std::min(rows, layout.Height - y);
      const uint32_t index = TIFFComputeStrip(own, uint32_t(y), 0);
      const uint8_t *samples = StoredRows(own, layout, bytes, index, rowBytes * count);
      if (!samples) {
        if (TIFFReadEncodedStrip(own, index, strip.Data(), rowBytes * count) < rowBytes * count)
          FailDamaged(name, reader.File.Error);
        samples = strip.Data();
      }
      for (int r = 0; r < count; ++r)
        ConvertSamples(layout, samples + rowBytes * r, layout.Width, line(y + r));
    }
  });
}

// Rows of tiles are decoded on every core, each band of them through its own handle.
void ReadTiles(const TSampleLayout &layout, const TBlockLayout &blocks, const QByteArray &bytes,
               const QString &name, QImage &pixels) {
  const uint32_t tileWidth = blocks.Width, tileHeight = blocks.Height;
  const int tileRows = int((uint32_t(layout.Height) + tileHeight - 1) / tileHeight);
  const auto line = RowAccess(pixels);
  ParallelChunks(tileRows, [&](int begin, int end) {
    const TOwnReader reader(bytes, name);
    TBlockBuffer tile(blocks.Bytes);
    for (uint32_t y = uint32_t(begin) * tileHeight; y < uint32_t(end) * tileHeight && y < uint32_t(layout.Height);
         y += tileHeight)
      for (uint32_t x = 0; x < uint32_t(layout.Width); x += tileWidth) {
        if (TIFFReadTile(reader.Tif.get(), tile.Data(), x, y, 0, 0) < blocks.Bytes)
          FailDamaged(name, reader.File.Error);
        const uint32_t rows = std::min(tileHeight, uint32_t(layout.Height) - y);
        const int count = int(std::min(tileWidth, uint32_t(layout.Width) - x));
        for (uint32_t r = 0; r < rows; ++r)
          ConvertSamples(layout, tile.Data() + blocks.RowBytes * tmsize_t(r), count, line(int(y + r)) + x);
      }
  });
}

QByteArray IccProfileOf(TIFF *tif) {
  uint32_t size = 0;
  void *data = nullptr;
  if (!TIFFGetField(tif, TIFFTAG_ICCPROFILE, &size, &data) || !data)
    return {};
  return QByteArray(static_cast<const char *>(data), qsizetype(size));
}

// One row of 32-bit ARGB as 8-bit RGB or RGBA samples.
void PackRow(const uint32_t *in, int width, bool alpha, uint8_t *out) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = in[x];
    *out++ = uint8_t(p >> 16);
    *out++ = uint8_t(p >> 8);
    *out++ = uint8_t(p);
    if (alpha)
      *out++ = uint8_t(p >> 24);
  }
}

[[noreturn]] void FailEncode(const TMemoryFile &file) {
  RaiseGPError(TGPStatus::GenericError, "TIFF encoder: " + file.Error);
}

// The fields of a written file, or of a band of it.
void SetLayout(TIFF *tif, int width, int height, bool alpha) {
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, alpha ? 4 : 3);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, 72.0); // the photo's own resolution, if any, replaces these
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, 72.0);
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  if (alpha) {
    const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
}

// A band of compressed strips: the bytes of a file of just those rows, and where each strip is.
struct TStripBand {
  QByteArray Bytes;
  std::vector<uint64_t> Offsets, Counts;
};

// Compresses strips [begin, end) through a file of just their rows.
TStripBand CompressStrips(const QImage &argb, bool alpha, int begin, int end) {
  const int top = begin * int(kRowsPerStrip);
  const int bottom = std::min(argb.height(), end * int(kRowsPerStrip));
  TStripBand band;
  band.Bytes.reserve(qsizetype(argb.width()) * (bottom - top) * 2);
  TMemoryFile file{nullptr, &band.Bytes};
  const TTiffPtr tif = OpenMemory(file, "w");
  if (!tif)
    FailEncode(file);
  SetLayout(tif.get(), argb.width(), bottom - top, alpha);
  std::vector<uint8_t> row(size_t(argb.width()) * (alpha ? 4 : 3));
  for (int y = top; y < bottom; ++y) {
    PackRow(reinterpret_cast<const uint32_t *>(argb.constScanLine(y)), argb.width(), alpha, row.data());
    if (TIFFWriteScanline(tif.get(), row.data(), uint32_t(y - top), 0) < 0)
      FailEncode(file);
  }
  uint64_t *offsets = nullptr, *counts = nullptr;
  if (!TIFFFlushData(tif.get()) || !TIFFGetField(tif.get(), TIFFTAG_STRIPOFFSETS, &offsets) ||
      !TIFFGetField(tif.get(), TIFFTAG_STRIPBYTECOUNTS, &counts))
    FailEncode(file);
  band.Offsets.assign(offsets, offsets + (end - begin));
  band.Counts.assign(counts, counts + (end - begin));
  return band;
}

// A one-pixel file of the photo's layout, with the photo's metadata: the metadata library writes
// into it, so that the photo's megabytes never pass through that library.
QByteArray MetadataHeader(const TGPImage &image, bool alpha) {
  QByteArray bytes;
  TMemoryFile file{nullptr, &bytes};
  {
    const TTiffPtr tif = OpenMemory(file, "w");
    if (!tif)
      FailEncode(file);
    SetLayout(tif.get(), 1, 1, alpha);
    const uint8_t pixel[4] = {};
    if (TIFFWriteScanline(tif.get(), const_cast<uint8_t *>(pixel), 0, 0) < 0 || !TIFFWriteDirectory(tif.get()))
      FailEncode(file);
  }
  bytes.resize(file.Size);
  return HasMetadata(image) ? WriteMetadata(bytes, image) : bytes;
}

// The one-pixel file turned into the photo's: its first directory gets the photo's size and
// strips, whose offsets, sizes and bytes are appended.
QByteArray AssembleTiff(QByteArray bytes, int width, int height, const std::vector<TStripBand> &bands) {
  const bool big = bytes.startsWith("MM");
  const auto at = [&](qint64 offset) { return reinterpret_cast<uchar *>(bytes.data()) + offset; };
  const auto get16 = [&](qint64 o) { return big ? qFromBigEndian<quint16>(at(o)) : qFromLittleEndian<quint16>(at(o)); };
  const auto get32 = [&](qint64 o) { return big ? qFromBigEndian<quint32>(at(o)) : qFromLittleEndian<quint32>(at(o)); };
  const auto put16 = [&](qint64 o, quint16 v) { big ? qToBigEndian(v, at(o)) : qToLittleEndian(v, at(o)); };
  const auto put32 = [&](qint64 o, quint32 v) { big ? qToBigEndian(v, at(o)) : qToLittleEndian(v, at(o)); };
  if (bytes.size() < 8)
    RaiseGPError(TGPStatus::GenericError, "TIFF encoder: no header");
  const qint64 directory = get32(4);
  const int entries = directory + 2 <= bytes.size() ? get16(directory) : 0;
  if (entries == 0 || directory + 2 + entries * 12 > bytes.size())
    RaiseGPError(TGPStatus::GenericError, "TIFF encoder: no directory");
  quint32 strips = 0;
  qint64 data = 0;
  for (const TStripBand &band : bands)
    for (const uint64_t count : band.Counts)
      ++strips, data += qint64(count);
  bytes.resize((bytes.size() + 3) / 4 * 4);
  const qint64 offsets = bytes.size();
  const qint64 counts = offsets + 4 * qint64(strips);
  bytes.reserve(counts + 4 * qint64(strips) + data);
  bytes.resize(counts + 4 * qint64(strips));
  quint32 strip = 0;
  for (const TStripBand &band : bands)
    for (size_t i = 0; i < band.Counts.size(); ++i, ++strip) {
      put32(offsets + 4 * strip, quint32(bytes.size()));
      put32(counts + 4 * strip, quint32(band.Counts[i]));
      bytes.append(band.Bytes.constData() + band.Offsets[i], qsizetype(band.Counts[i]));
    }
  int patched = 0;
  for (int e = 0; e < entries; ++e) {
    const qint64 entry = directory + 2 + 12 * e;
    const auto setLongs = [&](quint32 count, quint32 value) {
      put16(entry + 2, TIFF_LONG);
      put32(entry + 4, count);
      put32(entry + 8, value);
      ++patched;
    };
    switch (get16(entry)) {
    case TIFFTAG_IMAGEWIDTH: setLongs(1, quint32(width)); break;
    case TIFFTAG_IMAGELENGTH: setLongs(1, quint32(height)); break;
    case TIFFTAG_ROWSPERSTRIP: setLongs(1, kRowsPerStrip); break;
    case TIFFTAG_STRIPOFFSETS: setLongs(strips, strips == 1 ? get32(offsets) : quint32(offsets)); break;
    case TIFFTAG_STRIPBYTECOUNTS: setLongs(strips, strips == 1 ? get32(counts) : quint32(counts)); break;
    default: break;
    }
  }
  if (patched != 5)
    RaiseGPError(TGPStatus::GenericError, "TIFF encoder: the layout tags were not found");
  return bytes;
}

} // namespace

std::optional<IGPImage> DecodeTiff(const QByteArray &bytes, const QString &name) {
  TMemoryFile file{bytes.constData(), nullptr, bytes.size()};
  const TTiffPtr tif = OpenMemory(file, "r");
  if (!tif)
    FailDamaged(name, file.Error);
  const std::optional<TSampleLayout> layout = SampleLayoutOf(tif.get());
  if (!layout)
    return std::nullopt;
  CheckImageSize(name, layout->Width, layout->Height);
  const TBlockLayout blocks = BlockLayoutOf(tif.get(), *layout, name);
  AdmitDecodedSize(name, layout->Width, layout->Height);
  QImage pixels = AllocateArgbImage(layout->Width, layout->Height);
  if (blocks.Tiled)
    ReadTiles(*layout, blocks, bytes, name, pixels);
  else
    ReadStrips(*layout, blocks, bytes, name, pixels);
  auto image = std::make_shared<TGPImage>(std::move(pixels), TRawFormat::Tiff);
  image->IccProfile = IccProfileOf(tif.get());
  return image;
}

QByteArray EncodeTiff(const TGPImage &image) {
  const QImage &pixels = image.Pixels();
  const QImage argb = pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32
                          ? pixels
                          : pixels.convertToFormat(QImage::Format_ARGB32);
  const bool alpha = !IsOpaque(argb);
  const int strips = int((uint32_t(argb.height()) + kRowsPerStrip - 1) / kRowsPerStrip);
  std::vector<TStripBand> bands(static_cast<size_t>(strips)); // indexed by each band's first strip
  ParallelChunks(strips, [&](int begin, int end) { bands[size_t(begin)] = CompressStrips(argb, alpha, begin, end); });
  return AssembleTiff(MetadataHeader(image, alpha), argb.width(), argb.height(), bands);
}

} // namespace tessella
