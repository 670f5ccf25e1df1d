/*
 * Turns a glyph into an icon. AppIcon asks the desktop theme for the glyph's freedesktop name and,
 * failing that, paints a 32 × 32 picture. DrawnAs first maps glyphs that share a picture onto one.
 * DrawGlyph then looks for the result among the stroked glyphs and otherwise passes it to
 * DrawShapedGlyph, with a 3-pixel round pen in the palette's window-text colour. AnchorArrow and
 * ProgramIcon paint their own pixmaps in the same way.
 */
#include "app/shell/app_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <cmath>
#include <vector>

namespace tessella::app {

namespace {

// Side of every drawn pixmap; all glyph coordinates below assume this 32 × 32 canvas, and the text
// glyphs are centred in it.
constexpr int kSize = 32;

struct TGlyphName {
  TGlyph Glyph;
  const char *ThemeName;
};

// Freedesktop icon names of the glyphs.
constexpr TGlyphName kThemeNames[] = {
    {TGlyph::Add, "list-add"},          {TGlyph::Remove, "list-remove"},
    {TGlyph::Confirm, "dialog-ok"},     {TGlyph::Save, "document-save"},
    {TGlyph::SaveAs, "document-save-as"}, {TGlyph::Rename, "edit-rename"},
    {TGlyph::Delete, "edit-delete"},    {TGlyph::Reload, "document-revert"},
    {TGlyph::Refresh, "view-refresh"},  {TGlyph::Font, "preferences-desktop-font"},
    {TGlyph::MoveUp, "go-up"},          {TGlyph::MoveDown, "go-down"},
    {TGlyph::ZoomIn, "zoom-in"},        {TGlyph::ZoomOut, "zoom-out"},
    {TGlyph::ZoomFit, "zoom-fit-best"}, {TGlyph::ZoomFull, "zoom-original"},
    {TGlyph::Random, "media-playlist-shuffle"}, {TGlyph::Macro, "insert-text"},
    {TGlyph::Folder, "folder-open"},    {TGlyph::Run, "media-playback-start"},
    {TGlyph::RunAll, "media-seek-forward"}, {TGlyph::Settings, "preferences-system"},
    {TGlyph::Test, "system-run"},       {TGlyph::Open, "document-open"},
};

// Read at each drawing, so icons made after a palette change take the new text colour, while icons
// already made keep the colour they were drawn in.
QColor InkColour() { return QApplication::palette().color(QPalette::WindowText); }

// The glyphs drawn alike: the one each is drawn as.
TGlyph DrawnAs(TGlyph glyph) {
  // Only the glyphs that have no picture of their own are mapped, so ZoomIn shows Add's plus and
  // Refresh shows Reload's arrow; every other glyph passes through unchanged.
  switch (glyph) {
  case TGlyph::ZoomIn: return TGlyph::Add;
  case TGlyph::ZoomOut: return TGlyph::Remove;
  case TGlyph::Refresh: return TGlyph::Reload;
  case TGlyph::Open: return TGlyph::Folder;
  case TGlyph::Test: return TGlyph::Run;
  default: return glyph;
  }
}

struct TStrokedGlyph {
  TGlyph Glyph;
  std::vector<QPolygon> Strokes; // two points draw a line, more a polyline
};

// The glyphs made of open strokes only, on the 32 × 32 canvas.
const std::vector<TStrokedGlyph> &StrokedGlyphs() {
  // Built once, on the first call. Every point is on the 32 × 32 canvas; for example, Add's two
  // strokes cross at (16, 16), the centre.
  static const std::vector<TStrokedGlyph> kGlyphs = {
      {TGlyph::Add, {QPolygon({{16, 6}, {16, 26}}), QPolygon({{6, 16}, {26, 16}})}},
      {TGlyph::Remove, {QPolygon({{6, 16}, {26, 16}})}},
      {TGlyph::Confirm, {QPolygon({{6, 17}, {13, 24}, {26, 8}})}},
      {TGlyph::Delete, {QPolygon({{8, 8}, {24, 24}}), QPolygon({{24, 8}, {8, 24}})}},
      {TGlyph::MoveUp, {QPolygon({{8, 20}, {16, 10}, {24, 20}})}},
      {TGlyph::MoveDown, {QPolygon({{8, 12}, {16, 22}, {24, 12}})}},
      {TGlyph::Rename, {QPolygon({{8, 24}, {22, 10}}), QPolygon({{6, 27}, {26, 27}})}},
      {TGlyph::Font, {QPolygon({{7, 26}, {16, 6}, {25, 26}}), QPolygon({{11, 18}, {21, 18}})}},
      {TGlyph::Random, {QPolygon({{6, 10}, {26, 22}}), QPolygon({{6, 22}, {26, 10}})}},
      {TGlyph::Folder, {QPolygon({{5, 25}, {5, 8}, {13, 8}, {15, 11}, {27, 11}, {27, 25}, {5, 25}})}},
  };
  return kGlyphs;
}

// The glyphs of other shapes: arcs, boxes, filled arrows, circles and text.
void DrawShapedGlyph(QPainter &p, TGlyph glyph) {
  // A glyph with no case here draws nothing, which is right for the stroked glyphs, since
  // DrawGlyph returns before reaching this.
  switch (glyph) {
  case TGlyph::Reload:
    // Qt angles are in sixteenths of a degree, so the arc starts at 30° and sweeps 300°, leaving a
    // 60° gap on the right. The polyline's corner at (25, 13) sits near the arc's start at about
    // (23.8, 11.5).
    p.drawArc(QRect(7, 7, 18, 18), 30 * 16, 300 * 16);
    p.drawPolyline(QPolygon({QPoint(25, 6), QPoint(25, 13), QPoint(18, 13)}));
    break;
  case TGlyph::Save:
  case TGlyph::SaveAs:
    p.drawRect(QRect(6, 6, 20, 20));
    p.drawRect(QRect(11, 6, 10, 7));
    if (glyph == TGlyph::SaveAs)
      p.drawLine(20, 24, 28, 16);
    break;
  case TGlyph::ZoomFit:
    p.drawRect(QRect(7, 7, 18, 18));
    break;
  case TGlyph::ZoomFull:
    // The label uses the painter's default font and the pen's colour.
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("1:1"));
    break;
  case TGlyph::Macro:
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("</>"));
    break;
  case TGlyph::Run:
    p.drawPolygon(QPolygon({QPoint(10, 7), QPoint(25, 16), QPoint(10, 25)}));
    break;
  case TGlyph::RunAll:
    p.drawPolygon(QPolygon({QPoint(5, 8), QPoint(15, 16), QPoint(5, 24)}));
    p.drawPolygon(QPolygon({QPoint(16, 8), QPoint(26, 16), QPoint(16, 24)}));
    break;
  case TGlyph::Settings:
    p.drawEllipse(QPoint(16, 16), 8, 8);
    p.drawEllipse(QPoint(16, 16), 2, 2);
    break;
  default:
    break;
  }
}

// A simple drawn picture of the glyph on a 32 × 32 canvas.
void DrawGlyph(QPainter &p, TGlyph glyph) {
  p.setPen(QPen(InkColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  glyph = DrawnAs(glyph);
  // The first matching stroked entry draws and returns, so a glyph is never drawn both as strokes
  // and as a shape. Two-point strokes use drawLine and longer ones drawPolyline.
  for (const TStrokedGlyph &stroked : StrokedGlyphs()) {
    if (stroked.Glyph != glyph)
      continue;
    for (const QPolygon &stroke : stroked.Strokes)
      stroke.size() == 2 ? p.drawLine(stroke[0], stroke[1]) : p.drawPolyline(stroke);
    return;
  }
  DrawShapedGlyph(p, glyph);
}

QIcon DrawnIcon(TGlyph glyph) {
  QPixmap pixmap(kSize, kSize);
  // A new QPixmap's contents are undefined, so it is cleared to transparent first and only the
  // strokes end up opaque.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawGlyph(painter, glyph);
  return QIcon(pixmap);
}

} // namespace

QIcon AppIcon(TGlyph glyph) {
  // A glyph with no table entry, or whose name the theme lacks, falls through to the drawn icon.
  for (const TGlyphName &entry : kThemeNames)
    if (entry.Glyph == glyph && QIcon::hasThemeIcon(QLatin1String(entry.ThemeName)))
      return QIcon::fromTheme(QLatin1String(entry.ThemeName));
  return DrawnIcon(glyph);
}

QIcon AnchorArrow(int column, int row, int chosenColumn, int chosenRow) {
  // The offset from this cell to the chosen one sets the direction. For example, cell (0, 0)
  // toward (1, 1) gives dx = dy = 1 and a 45° rotation, which points down-right because y grows
  // downward.
  const int dx = chosenColumn - column, dy = chosenRow - row;
  if (dx == 0 && dy == 0)
    return {};
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Turning about the canvas centre lets the arrow be drawn once, pointing toward +x, with its
  // shaft from −9 to 9 and its head at 9.
  p.translate(kSize / 2.0, kSize / 2.0);
  p.rotate(std::atan2(double(dy), double(dx)) * 180.0 / M_PI);
  p.setPen(QPen(InkColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(-9, 0), QPointF(9, 0));
  p.drawPolyline(QPolygonF({QPointF(2, -7), QPointF(9, 0), QPointF(2, 7)}));
  return QIcon(pixmap);
}

QIcon ProgramIcon() {
  // Four tiles, one of them marked: a photo with its watermark.
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Tile i sits at column i % 2 and row i / 2, 29 pixels apart with 27-pixel squares, which leaves
  // 2-pixel gaps; the fourth, orange, tile is bottom-right.
  const QColor tiles[] = {QColor(0x2a, 0x6f, 0x97), QColor(0x46, 0x8f, 0xaf),
                          QColor(0x61, 0xa5, 0xc2), QColor(0xf4, 0xa2, 0x61)};
  for (int i = 0; i < 4; ++i)
    p.fillRect(QRectF(4 + (i % 2) * 29, 4 + (i / 2) * 29, 27, 27), tiles[i]);
  p.setPen(QPen(Qt::white, 4));
  // The white line lies inside the bottom-right tile, which spans 33 to 60.
  p.drawLine(43, 42, 55, 54);
  return QIcon(pixmap);
}

} // namespace tessella::app
