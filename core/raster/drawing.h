#pragma once
// Drawing helpers over QPainter with the geometry the program relies on: images through a
// colour matrix, rectangles outlined with centre or inset pens, angled linear gradients,
// tiled texture brushes, the perspective warp of a path and region scans.
#include "core/raster/color_matrix.h"
#include "core/raster/font_style.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tessella {

// 32-bit ARGB colour of the raster platform, non-premultiplied.
using TGPColor = uint32_t;
constexpr TGPColor MakeGPColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}
inline QColor ToQColor(TGPColor c) { return QColor::fromRgba(c); }

// A painter on an image with the program's usual quality settings (smoothing, bilinear
// sampling, high-quality text).
void SetHighQuality(QPainter &painter);

// Draws the source rectangle of an image into the target rectangle, each source pixel passed
// through the colour matrix first (an identity matrix draws the image as it is).
void DrawImageWithMatrix(QPainter &painter, const QRectF &target, const QImage &source,
                         const QRectF &sourceRect, const TColorMatrix &matrix);

// A linear gradient brush over a rectangle from color1 to color2 along the given angle in
// degrees (clockwise from the x axis); the colours repeat beyond the rectangle.
QBrush MakeLinearGradientBrush(const QRectF &rect, TGPColor color1, TGPColor color2,
                               double angleDegrees);

// A brush that tiles the image, its origin moved by (dx, dy).
QBrush MakeTextureBrush(const QImage &texture, double dx = 0, double dy = 0);

// Four target corners of a warp, in the order upper-left, upper-right, lower-left, lower-right.
using TWarpQuad = std::array<QPointF, 4>;
constexpr double kWarpFlatness = 0.25;

// Flattens the path (curves to lines within the flatness) and maps the source rectangle onto
// the four points with a perspective transform.
QPainterPath WarpPath(const QPainterPath &path, const QRectF &sourceRect, const TWarpQuad &quad,
                      double flatness = kWarpFlatness);

// Flattened figures of a path, curves subdivided until within the flatness.
QList<QPolygonF> FlattenPath(const QPainterPath &path, double flatness);

enum class TFontUnit { Pixel, Point };

// True when the font system really has the family (no silent substitution).
bool FontFamilyExists(const QString &family);

// A font of the family at the given size and style bits; raises EGPError with
// FontFamilyNotFound when the family is not installed.
QFont MakeFont(const QString &family, double size, TFontUnit unit, TGPFontStyle styleBits);

} // namespace tessella
