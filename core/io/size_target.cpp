#include "core/io/size_target.h"

#include "core/base/errors.h"
#include "core/base/translate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace tessella {

namespace {

constexpr int kMostTiles = 5;    // tiles across and down, at most
constexpr int kSampleShrink = 5; // the sample is a fifth of the picture's width and height
constexpr int kTileAlign = 16;   // tiles start and end on the encoders' largest blocks
constexpr int kMinTile = 32;     // so that the tiles' edges cost little beside their insides
// Encodes of the whole picture that settle the quality once a fitting one is known.
constexpr int kWholeEncodes = 2;
// How far below the best predicted quality the first whole encode may be: the prediction is
// only corrected by that encode, so its last steps are saved until then.
constexpr int kFirstSlack = 3;
// How a file's size typically grows from one quality to the next (on a logarithmic scale) in
// the upper half of the scale, where size targets lead.
constexpr double kTypicalSlope = 0.025;
// How much larger than the target the first prediction of the asked quality may be for that
// quality to be tried all the same.
constexpr double kNearEnough = 1.25;
// Whole encodes after the first aim this much below the target: the correction the first one
// brought holds only near its quality.
constexpr double kLaterMargin = 0.97;

// How one side of the picture is sampled: a number of tiles of one length.
struct TSideTiles {
  int Count;
  int Length;
};

TSideTiles SideTiles(int side) {
  const int sampled = side / kSampleShrink;
  const int count = std::clamp(sampled / kMinTile, 1, kMostTiles);
  return {count, std::max(kTileAlign, sampled / count / kTileAlign * kTileAlign)};
}

// The first pixel of tile i along a side: centred in its share of the side, on a block.
int TileStart(int i, int side, TSideTiles tiles) {
  const int share = side / tiles.Count;
  return (i * share + (share - tiles.Length) / 2) / kTileAlign * kTileAlign;
}

// The file's size predicted from the sample's: what every file of the picture holds whatever
// its size (the codec's headers and tables, the metadata), plus the sample's picture bytes
// scaled by the pixel count and by a correction that each whole encode updates.
class TSizeModel {
public:
  TSizeModel(const TGPImage &image, const TQualityEncoder &encode, int quality)
      : FEncode(encode), FSample(SizeSample(image.Pixels()), image.RawFormat) {
    FPixelRatio = double(image.Pixels().width()) * image.Pixels().height() /
                  (double(FSample.Pixels().width()) * FSample.Pixels().height());
    // A tiny picture's file is nearly all headers; with the metadata it tells the metadata's share.
    const TGPImage bare(image.Pixels().copy(0, 0, kTileAlign, kTileAlign), image.RawFormat);
    TGPImage dressed = image; // shares the pixels; only the metadata is wanted
    dressed.SetPixels(bare.Pixels());
    FHeaderBytes = FEncode(bare, quality).size();
    FFixedBytes = std::max(FHeaderBytes, qint64(FEncode(dressed, quality).size()));
  }

  double Predicted(int quality) { return double(FFixedBytes) + FCorrection * PictureBytes(quality); }

  void Calibrate(int quality, qint64 wholeBytes) {
    const double predicted = PictureBytes(quality);
    if (wholeBytes > FFixedBytes && predicted > 0)
      FCorrection = double(wholeBytes - FFixedBytes) / predicted;
  }

  // The highest quality of low..high whose predicted size is at most budget (the size grows
  // with the quality), or one at most `slack` below it; low - 1 when none is. The sizes
  // already known narrow the search first; then each step draws a line through the last two
  // sizes known, on a logarithmic scale, and tries where it meets the budget (the middle of
  // what is left when the line leads outside it). With one size known, the line has the slope
  // that files typically have.
  int HighestFitting(int low, int high, double budget, int slack) {
    if (low > high || Predicted(high) <= budget)
      return high;
    int fits = low - 1; // predicted to fit, or below the range
    int misses = high;  // predicted not to
    for (const auto &[quality, bytes] : FBytes) {
      if (quality < low || quality > high)
        continue;
      if (Predicted(quality) <= budget)
        fits = std::max(fits, quality);
      else
        misses = std::min(misses, quality);
    }
    int previous = fits; // below low: not known
    int last = misses;
    while (misses - fits > slack + 1) {
      const double at = std::log(Predicted(last));
      const double slope =
          previous >= low ? (at - std::log(Predicted(previous))) / (last - previous) : kTypicalSlope;
      int guess = (fits + misses) / 2;
      if (slope > 0) {
        const long crossing = std::lround(last + (std::log(budget) - at) / slope);
        guess = int(std::clamp<long>(crossing, fits + 1, misses - 1));
      }
      if (Predicted(guess) <= budget)
        fits = guess;
      else
        misses = guess;
      previous = last;
      last = guess;
    }
    return fits;
  }

private:
  // The whole picture's share of the file as the sample predicts it, before correction.
  double PictureBytes(int quality) {
    return FPixelRatio * double(std::max<qint64>(1, SampleBytes(quality) - FHeaderBytes));
  }

  qint64 SampleBytes(int quality) {
    auto [at, added] = FBytes.try_emplace(quality, 0);
    if (added)
      at->second = FEncode(FSample, quality).size();
    return at->second;
  }

  const TQualityEncoder &FEncode;
  const TGPImage FSample; // the sample without metadata
  double FPixelRatio = 1;
  qint64 FHeaderBytes = 0; // the codec's, in every file
  qint64 FFixedBytes = 0;  // the headers and the metadata
  double FCorrection = 1;
  std::map<int, qint64> FBytes; // the sample's file size by quality
};

} // namespace

QImage SizeSample(const QImage &pixels) {
  if (pixels.width() / kSampleShrink < kTileAlign || pixels.height() / kSampleShrink < kTileAlign ||
      pixels.depth() % 8 != 0)
    return pixels;
  const TSideTiles across = SideTiles(pixels.width());
  const TSideTiles down = SideTiles(pixels.height());
  QImage sample(across.Count * across.Length, down.Count * down.Length, pixels.format());
  const size_t pixelBytes = size_t(pixels.depth() / 8);
  const size_t rowBytes = size_t(across.Length) * pixelBytes;
  for (int ty = 0; ty < down.Count; ++ty) {
    const int top = TileStart(ty, pixels.height(), down);
    for (int tx = 0; tx < across.Count; ++tx) {
      const size_t left = size_t(TileStart(tx, pixels.width(), across)) * pixelBytes;
      for (int y = 0; y < down.Length; ++y)
        std::memcpy(sample.scanLine(ty * down.Length + y) + rowBytes * size_t(tx), pixels.constScanLine(top + y) + left,
                    rowBytes);
    }
  }
  return sample;
}

QByteArray EncodeWithinSize(const TGPImage &image, int quality, qint64 maxBytes, const TQualityEncoder &encode) {
  TSizeModel model(image, encode, quality);
  QByteArray best;
  int low = 1;
  int high = quality;
  for (int wholeEncodes = 0; low <= high && (best.isEmpty() || wholeEncodes < kWholeEncodes); ++wholeEncodes) {
    const double budget = double(maxBytes) * (wholeEncodes == 0 ? 1 : kLaterMargin);
    // Before any whole encode the prediction may be a fair way off: a quality it finds close
    // to fitting is tried as asked.
    const bool nearEnough = wholeEncodes == 0 && model.Predicted(high) <= double(maxBytes) * kNearEnough;
    const int predicted = nearEnough ? high : model.HighestFitting(low, high, budget, wholeEncodes == 0 ? kFirstSlack : 0);
    if (!best.isEmpty() && predicted < low)
      break; // no higher quality is predicted to fit either
    int tried = std::max(low, predicted);
    // Misled twice without a fit: halve the qualities left at least, so that the search ends.
    if (best.isEmpty() && wholeEncodes >= kWholeEncodes)
      tried = std::min(tried, (low + high) / 2);
    QByteArray bytes = encode(image, tried);
    model.Calibrate(tried, bytes.size());
    if (bytes.size() <= maxBytes) {
      best = std::move(bytes);
      low = tried + 1;
    } else {
      high = tried - 1;
    }
  }
  if (best.isEmpty())
    throw ETessellaError(Tr("The photo does not fit into %1 bytes even at the lowest quality")
                             .arg(maxBytes)
                             .toStdString());
  return best;
}

} // namespace tessella
