#include "processing/frames/frame_compose.h"

#include "core/base/translate.h"
#include "core/raster/drawing.h"
#include "processing/frames/frame_error.h"
#include "processing/item_metadata.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace tessella {

namespace {

// The transparent result bitmap. Sizes come from frame files, so they are checked as doubles
// before they become integers.
IGPImage CreateResult(const TGPImage &picture, double width, double height) {
  if (!(width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide) ||
      !IsAcceptableImageSize(int64_t(width), int64_t(height)))
    throw EFrameError(Tr("The frame would make a picture of %1 x %2 pixels")
                          .arg(width, 0, 'f', 0)
                          .arg(height, 0, 'f', 0));
  IGPImage result = CreateBitmap(static_cast<int>(width), static_cast<int>(height));
  CopyItemMetadata(picture, *result);
  return result;
}

// Draws the picture whole at (x, y); skipped when it lies wholly outside the result, so that
// absurd origins never reach the painter.
void DrawPicture(QPainter &painter, const QImage &result, const QImage &picture, double x,
                 double y) {
  if (x >= result.width() || y >= result.height() || x + picture.width() <= 0 ||
      y + picture.height() <= 0)
    return;
  painter.drawImage(QPointF(x, y), picture);
}

// A destination rectangle, wide enough that sums of sizes read from a file cannot overflow.
struct TWideRect {
  int64_t X, Y, Width, Height;
};

int64_t PositiveModulo(int64_t value, int64_t divisor) {
  return ((value % divisor) + divisor) % divisor;
}

// Fills the part of the rectangle inside the result with the tile repeated from the
// rectangle's top-left corner.
void FillTiled(QPainter &painter, const QImage &result, const TWideRect &r, const QImage &tile) {
  const int64_t left = std::max<int64_t>(r.X, 0);
  const int64_t top = std::max<int64_t>(r.Y, 0);
  const int64_t right = std::min<int64_t>(r.X + r.Width, result.width());
  const int64_t bottom = std::min<int64_t>(r.Y + r.Height, result.height());
  if (right <= left || bottom <= top)
    return;
  const QBrush brush = MakeTextureBrush(tile, PositiveModulo(r.X, tile.width()),
                                        PositiveModulo(r.Y, tile.height()));
  painter.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)), brush);
}

// The piece's pixels, or a null image for a piece that is not drawn (a side not above 0).
QImage CutPiece(const QImage &skin, const TIntRect &piece) {
  if (piece.Width <= 0 || piece.Height <= 0)
    return {};
  if (piece.X < 0 || piece.Y < 0 || int64_t(piece.X) + piece.Width > skin.width() ||
      int64_t(piece.Y) + piece.Height > skin.height())
    throw EFrameError(Tr("A frame piece lies outside its skin picture"));
  return skin.copy(piece.X, piece.Y, piece.Width, piece.Height)
      .convertToFormat(QImage::Format_ARGB32);
}

// Where each piece goes in a result of wo x ho pixels, in painting order.
std::array<TWideRect, fpCount> PieceTargets(const TScalableFrameInfo &f, int64_t wo,
                                            int64_t ho) {
  const auto &tl = f.Rect_TL, &tm = f.Rect_TM, &tr = f.Rect_TR, &ml = f.Rect_ML,
             &mr = f.Rect_MR, &bl = f.Rect_BL, &bm = f.Rect_BM, &br = f.Rect_BR;
  return {{
      {0, 0, tl.Width, tl.Height},
      {tl.Width, 0, wo - tl.Width - tr.Width, tm.Height},
      {wo - tr.Width, 0, tr.Width, tr.Height},
      {0, tl.Height, ml.Width, ho - tl.Height - bl.Height},
      {wo - mr.Width, tr.Height, mr.Width, ho - tr.Height - br.Height},
      {0, ho - bl.Height, bl.Width, bl.Height},
      {bl.Width, ho - bm.Height, wo - bl.Width - br.Width, bm.Height},
      {wo - br.Width, ho - br.Height, br.Width, br.Height},
  }};
}

// Size and placement of a fixed frame around a picture of wi x hi pixels.
struct TFixedLayout {
  double Width, Height;           // the result
  double FrameWidth, FrameHeight; // the frame picture scaled, before the turn
  QTransform Turn;                // turns the scaled frame onto the result
  double Left, Top;               // the picture's top-left corner
};

TFixedLayout LayoutFixedFrame(const TFixedFrameInfo &info, double wi, double hi) {
  const double sw = info.Image->Width(), sh = info.Image->Height();
  const double hw = info.ExtraSpace.Width, hh = info.ExtraSpace.Height;
  const double ox = info.ImageOrigin.X, oy = info.ImageOrigin.Y;
  const bool portrait = wi / hi < 1;
  const bool turned = portrait && (info.StretchMode == 1 || info.StretchMode == 2);
  TFixedLayout l;
  double s, wx, wy;
  if (turned) {
    s = std::min(wi / hh, hi / hw);
    wx = hh * s;
    wy = hw * s;
    l.Width = std::nearbyint(sh * s);
    l.Height = std::nearbyint(sw * s);
    if (info.StretchMode == 1) {
      l.Turn = QTransform().rotate(90) * QTransform::fromTranslate(sh * s, 0);
      l.Left = sh * s - oy * s - wx;
      l.Top = ox * s;
    } else {
      l.Turn = QTransform().rotate(270) * QTransform::fromTranslate(0, sw * s);
      l.Left = oy * s;
      l.Top = sw * s - ox * s - wy;
    }
  } else {
    s = std::min(wi / hw, hi / hh);
    wx = hw * s;
    wy = hh * s;
    l.Width = std::nearbyint(sw * s);
    l.Height = std::nearbyint(sh * s);
    l.Left = ox * s;
    l.Top = oy * s;
  }
  l.FrameWidth = std::nearbyint(sw * s);
  l.FrameHeight = std::nearbyint(sh * s);
  // Centre the picture on the window.
  l.Left -= (wi - wx) / 2;
  l.Top -= (hi - wy) / 2;
  return l;
}

} // namespace

IGPImage ComposeScalableFrame(const IGPImage &picture, const TScalableFrameInfo &info) {
  if (IsMissingPicture(picture) || IsMissingPicture(info.Image))
    return picture;
  std::array<QImage, fpCount> tiles;
  for (int i = 0; i < fpCount; ++i)
    tiles[i] = CutPiece(info.Image->Pixels(), info.*kFramePieceFields[i]);

  const int64_t wo = int64_t(picture->Width()) + info.ExtraSpace.Width;
  const int64_t ho = int64_t(picture->Height()) + info.ExtraSpace.Height;
  IGPImage result = CreateResult(*picture, double(wo), double(ho));
  const double x = info.ImageOrigin.X, y = info.ImageOrigin.Y;
  QPainter painter(result->PaintDevice());
  if (info.Transparency)
    DrawPicture(painter, result->Pixels(), picture->Pixels(), x, y);
  const auto targets = PieceTargets(info, wo, ho);
  for (int i = 0; i < fpCount; ++i)
    if (!tiles[i].isNull())
      FillTiled(painter, result->Pixels(), targets[i], tiles[i]);
  if (!info.Transparency)
    DrawPicture(painter, result->Pixels(), picture->Pixels(), x, y);
  painter.end();
  return result;
}

IGPImage ComposeFixedFrame(const IGPImage &picture, const TFixedFrameInfo &info) {
  if (IsMissingPicture(picture) || IsMissingPicture(info.Image) || info.ExtraSpace.Width == 0 ||
      info.ExtraSpace.Height == 0)
    return picture;
  const TFixedLayout l = LayoutFixedFrame(info, picture->Width(), picture->Height());
  IGPImage result = CreateResult(*picture, l.Width, l.Height);
  QPainter painter(result->PaintDevice());
  if (info.Transparency)
    DrawPicture(painter, result->Pixels(), picture->Pixels(), l.Left, l.Top);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(l.Turn);
  painter.drawImage(QRectF(0, 0, l.FrameWidth, l.FrameHeight), info.Image->Pixels());
  painter.resetTransform();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (!info.Transparency)
    DrawPicture(painter, result->Pixels(), picture->Pixels(), l.Left, l.Top);
  painter.end();
  return result;
}

} // namespace tessella
