#include "watermark/place_watermark.h"

#include "core/base/rounding.h"
#include "core/raster/drawing.h"
#include "core/raster/sprite_blend.h"

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <utility>
#include <vector>

namespace tessella {

namespace {

constexpr int64_t kMaxScaledPixels = int64_t(1) << 26; // the largest element drawn, 256 MB
constexpr double kTileOverlap = 1.006; // tiles overlap by 0.6 % so that no seams show
constexpr int kJitterAngleLo = -15, kJitterAngleHi = 15;     // [-15, 14] degrees
constexpr int kJitterOpacityLo = -20, kJitterOpacityHi = 20; // [-20, 19] hundredths

struct TJitter {
  double X0 = 0, Y0 = 0, Angle = 0, Opacity = 0;
};

// Random mode draws, in this order, a position inside the photo, a rotation and an opacity
// jitter. An element larger than the photo sits at 0 on that axis.
TJitter DrawJitter(TRandomSource &random, double W, double H, double w, double h) {
  TJitter j;
  j.X0 = random.Random(static_cast<int>(std::trunc(W - w)));
  j.Y0 = random.Random(static_cast<int>(std::trunc(H - h)));
  j.Angle = random.RandomRange(kJitterAngleLo, kJitterAngleHi);
  j.Opacity = std::clamp(random.RandomRange(kJitterOpacityLo, kJitterOpacityHi) / 100.0, 0.0, 1.0);
  return j;
}

// The anchor position of an element of size w x h. The untiled branch places ptTopMiddle from
// the whole-number half of W (topMiddleHalfW); every other anchor takes W/2 exactly.
QPointF AnchorPosition(TPosType location, double W, double H, double topMiddleHalfW, double w,
                       double h, double hm, double vm, const TJitter &jitter) {
  const double middleX = W / 2 - w / 2 + hm, rightX = W - w - hm;
  const double middleY = H / 2 - h / 2 + vm, bottomY = H - h - vm;
  switch (location) {
  case ptTopLeft: return {hm, vm};
  case ptTopMiddle: return {topMiddleHalfW - w / 2 + hm, vm};
  case ptTopRight: return {rightX, vm};
  case ptMiddleLeft: return {hm, middleY};
  case ptCenter: return {middleX, middleY};
  case ptMiddleRight: return {rightX, middleY};
  case ptBottomLeft: return {hm, bottomY};
  case ptBottomMiddle: return {middleX, bottomY};
  case ptBottomRight: return {rightX, bottomY};
  case ptRandom: return {jitter.X0, jitter.Y0};
  default: return {0, 0};
  }
}

void PrepareGraphics(QPainter &painter, double angle, const QPointF &pivot) {
  SetHighQuality(painter);
  QTransform rotation;
  rotation.translate(pivot.x(), pivot.y());
  rotation.rotate(angle);
  rotation.translate(-pivot.x(), -pivot.y());
  painter.setTransform(rotation, true);
}

// Fades the painter by the opacity; above 1 (opacity jitter) the element's alpha is raised per
// pixel as the colour matrix would, since a painter cannot be more than opaque.
QImage ApplyOpacity(QPainter &painter, const QImage &element, double opacity) {
  // Past 255 every alpha above zero is already raised to opaque; no number fades to nothing.
  opacity = opacity > 0 ? std::min(opacity, 255.0) : 0.0;
  painter.setOpacity(std::clamp(opacity, 0.0, 1.0));
  if (opacity <= 1.0)
    return element;
  QImage raised = element.copy();
  ApplyColorMatrix(raised, TColorMatrix::Opacity(static_cast<float>(opacity)));
  return raised;
}

// A shift that stays within one tile in both directions.
double WrapShift(double shift, double size) {
  if (shift >= size)
    shift -= 2 * size;
  else if (shift <= -size)
    shift += 2 * size;
  return shift;
}

// The shift from one tile to the next, within one tile either way.
double TileStep(int offset, double size) {
  return std::abs(double(offset)) <= size ? offset : std::fmod(offset, size);
}

// The first grid line left of (or above) the photo by at least half the photo plus one tile.
double GridStart(double anchor, double size, double photoSize) {
  const double limit = -(photoSize / 2 + size);
  const double k = std::max(1.0, std::ceil((anchor - limit) / size));
  return RoundHalfEven(anchor - k * size);
}

void PlaceUntiled(const QImage &element, QImage &photo, const TWaterMarkPlacement &p,
                  TJobContext &context, const IGPImage &original) {
  const double W = photo.width(), H = photo.height();
  const int bw = static_cast<int>(element.width() * p.Scale) + 1;
  const int bh = static_cast<int>(element.height() * p.Scale) + 1;
  const TJitter jitter = p.Location == ptRandom ? DrawJitter(context.Random, W, H, bw, bh) : TJitter{};
  const QImage resampled = element.scaled(bw, bh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QPointF pos =
      AnchorPosition(p.Location, W, H, std::floor(W / 2), bw, bh, p.HMargin, p.VMargin, jitter);

  QPainter painter(&photo);
  PrepareGraphics(painter, p.Angle + jitter.Angle, pos + QPointF(bw / 2.0, bh / 2.0));
  painter.drawImage(QRectF(pos, QSizeF(bw, bh)),
                    ApplyOpacity(painter, resampled, p.Opaque + jitter.Opacity)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  const QPointF corner = painter.transform().map(pos);
  painter.end();

  context.LastPlacement.Rect = {float(corner.x()), float(corner.y()), float(element.width()),
                                float(element.height())};
  context.LastPlacement.Box = {float(pos.x()), float(pos.y()), float(bw), float(bh)};
  context.LastPlacement.Image = original ? original->Clone() : nullptr;
}

// The element turned, scaled and faded once, with the offset of the tile's own corner inside
// it: every tile is then this picture moved to its place, instead of a turned draw per tile.
struct TTileSprite {
  TSprite Picture;
  QPointF CornerOffset; // where the tile's corner lies in the picture
};

TTileSprite MakeTileSprite(const QImage &element, double angle, double opacity, double tileW,
                           double tileH) {
  QTransform turn;
  turn.rotate(angle);
  const QRectF tile(0, 0, tileW, tileH);
  const QRectF bounds = turn.mapRect(tile);
  const QPointF cornerOffset(1 - bounds.left(), 1 - bounds.top());
  QImage canvas(int(std::ceil(bounds.width())) + 2, int(std::ceil(bounds.height())) + 2,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  SetHighQuality(painter);
  const QImage faded = ApplyOpacity(painter, element, opacity);
  painter.translate(cornerOffset);
  painter.setTransform(turn, true);
  painter.drawImage(tile, faded);
  painter.end();
  return {TSprite(std::move(canvas)), cornerOffset};
}

// The shifts a sequence of tiles takes: each the previous plus the step, kept within one tile.
std::vector<double> TileShifts(long count, double step, double size) {
  std::vector<double> shifts(static_cast<size_t>(count));
  double shift = 0;
  for (double &s : shifts) {
    s = shift;
    shift = WrapShift(shift + step, size);
  }
  return shifts;
}

// The grid indices [first, last] whose tiles, starting at origin + i x size and moved by at most
// one tile plus the given reach, can meet the span [lo, hi].
std::pair<long, long> IndicesMeeting(double lo, double hi, double origin, double size, double reach, long count) {
  const double first = std::ceil((lo - origin - size - reach) / size);
  const double last = std::floor((hi - origin + size + reach) / size);
  return {static_cast<long>(std::max(first, 0.0)), static_cast<long>(std::min(last, double(count - 1)))};
}

void PlaceTiled(const QImage &element, QImage &photo, const TWaterMarkPlacement &p,
                TJobContext &context) {
  const double W = photo.width(), H = photo.height();
  const double w = element.width() * p.Scale, h = element.height() * p.Scale;
  // A tile smaller than a pixel cannot show.
  if (!(w >= 1 && h >= 1))
    return;
  const TJitter jitter = p.Location == ptRandom ? DrawJitter(context.Random, W, H, w, h) : TJitter{};
  const QPointF pos = AnchorPosition(p.Location, W, H, W / 2, w, h, p.HMargin, p.VMargin, jitter);
  // The grid's cells: a tile and the gap after it (none: the tiles touch).
  const double cw = w + std::max(0, p.TileHGap), ch = h + std::max(0, p.TileVGap);
  const long columns = static_cast<long>(4 * W / cw) + 2, rows = static_cast<long>(4 * H / ch) + 2;
  const std::vector<double> rowShifts = TileShifts(rows, TileStep(p.HOffset, cw), cw);
  const std::vector<double> columnShifts = TileShifts(columns, TileStep(p.VOffset, ch), ch);
  const double x1 = GridStart(pos.x(), cw, W), y1 = GridStart(pos.y(), ch, H);
  const double angle = p.Angle + jitter.Angle;

  // The whole pattern turns about the photo's centre.
  QTransform toPhoto;
  toPhoto.translate(W / 2, H / 2);
  toPhoto.rotate(angle);
  toPhoto.translate(-W / 2, -H / 2);
  const TTileSprite sprite =
      MakeTileSprite(element, angle, p.Opaque + jitter.Opacity, kTileOverlap * w, kTileOverlap * h);
  const QRect photoRect(0, 0, photo.width(), photo.height());
  // Only the rows and columns that can reach the photo, seen from the pattern, are visited.
  const QRectF seen = toPhoto.inverted().mapRect(QRectF(photoRect));
  const double reach = (kTileOverlap - 1) * std::max(w, h) + 4;
  const auto [firstRow, lastRow] = IndicesMeeting(seen.top(), seen.bottom(), y1, ch, ch + reach, rows);
  std::vector<QPoint> tiles;
  for (long r = firstRow; r <= lastRow; ++r) {
    const double dx = rowShifts[r];
    const auto [firstColumn, lastColumn] = IndicesMeeting(seen.left(), seen.right(), x1 + dx, cw, reach, columns);
    for (long c = firstColumn; c <= lastColumn; ++c) {
      const QPointF corner =
          toPhoto.map(QPointF(c * cw + x1 + dx, r * ch + y1 + columnShifts[c])) - sprite.CornerOffset;
      const QPoint at(int(std::lround(corner.x())), int(std::lround(corner.y())));
      // A tile that misses the photo cannot change a pixel.
      if (QRect(at, sprite.Picture.Size()).intersects(photoRect))
        tiles.push_back(at);
    }
  }
  sprite.Picture.DrawOverAll(photo, tiles);
}

// Whether the element at its drawn size (one pixel more, as the untiled branch resamples it) is a
// bitmap the program can hold; a larger one could only show a part of itself and draws nothing.
bool ScaledSizeFits(const QImage &element, double scale) {
  if (!(scale >= 0))
    return false;
  const double w = element.width() * scale + 1, h = element.height() * scale + 1;
  return w <= kMaxImageSide && h <= kMaxImageSide && w * h <= double(kMaxScaledPixels);
}

} // namespace

void PlaceWatermark(const IGPImage &element, const IGPImage &photo, const TElementProcessor *chain,
                    const TWaterMarkPlacement &placement, TJobContext &context) {
  if (!element || element->IsEmpty() || !photo || photo->IsEmpty())
    return;
  const IGPImage processed = chain && *chain ? (*chain)(element->Clone()) : element;
  if (!processed || processed->IsEmpty() || !ScaledSizeFits(processed->Pixels(), placement.Scale))
    return;
  // A decoded JPEG is opaque: its bytes read the same as the painter's fastest opaque format,
  // so it is painted as such and handed back unchanged in layout.
  const bool opaque = photo->RawFormat == TRawFormat::Jpeg;
  photo->EditPixels([&](QImage &pixels) {
    if (pixels.format() != QImage::Format_ARGB32)
      pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    if (opaque)
      pixels.reinterpretAsFormat(QImage::Format_RGB32);
    if (placement.Tiled)
      PlaceTiled(processed->Pixels(), pixels, placement, context);
    else
      PlaceUntiled(processed->Pixels(), pixels, placement, context, element);
    if (opaque)
      pixels.reinterpretAsFormat(QImage::Format_ARGB32);
  });
}

} // namespace tessella
