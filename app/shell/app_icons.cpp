#include "app/shell/app_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <cmath>

namespace tessella::app {

namespace {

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

QColor InkColour() { return QApplication::palette().color(QPalette::WindowText); }

// A simple drawn picture of the glyph on a 32 × 32 canvas.
void DrawGlyph(QPainter &p, TGlyph glyph) {
  p.setPen(QPen(InkColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (glyph) {
  case TGlyph::Add:
  case TGlyph::ZoomIn:
    p.drawLine(16, 6, 16, 26);
    p.drawLine(6, 16, 26, 16);
    break;
  case TGlyph::Remove:
  case TGlyph::ZoomOut:
    p.drawLine(6, 16, 26, 16);
    break;
  case TGlyph::Confirm:
    p.drawPolyline(QPolygon({QPoint(6, 17), QPoint(13, 24), QPoint(26, 8)}));
    break;
  case TGlyph::Delete:
    p.drawLine(8, 8, 24, 24);
    p.drawLine(24, 8, 8, 24);
    break;
  case TGlyph::MoveUp:
    p.drawPolyline(QPolygon({QPoint(8, 20), QPoint(16, 10), QPoint(24, 20)}));
    break;
  case TGlyph::MoveDown:
    p.drawPolyline(QPolygon({QPoint(8, 12), QPoint(16, 22), QPoint(24, 12)}));
    break;
  case TGlyph::Reload:
  case TGlyph::Refresh:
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
  case TGlyph::Rename:
    p.drawLine(8, 24, 22, 10);
    p.drawLine(6, 27, 26, 27);
    break;
  case TGlyph::Font:
    p.drawPolyline(QPolygon({QPoint(7, 26), QPoint(16, 6), QPoint(25, 26)}));
    p.drawLine(11, 18, 21, 18);
    break;
  case TGlyph::Random:
    p.drawLine(6, 10, 26, 22);
    p.drawLine(6, 22, 26, 10);
    break;
  case TGlyph::ZoomFit:
    p.drawRect(QRect(7, 7, 18, 18));
    break;
  case TGlyph::ZoomFull:
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("1:1"));
    break;
  case TGlyph::Macro:
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("</>"));
    break;
  case TGlyph::Folder:
  case TGlyph::Open:
    p.drawPolyline(QPolygon({QPoint(5, 25), QPoint(5, 8), QPoint(13, 8), QPoint(15, 11),
                             QPoint(27, 11), QPoint(27, 25), QPoint(5, 25)}));
    break;
  case TGlyph::Run:
  case TGlyph::Test:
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
  }
}

QIcon DrawnIcon(TGlyph glyph) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawGlyph(painter, glyph);
  return QIcon(pixmap);
}

} // namespace

QIcon AppIcon(TGlyph glyph) {
  for (const TGlyphName &entry : kThemeNames)
    if (entry.Glyph == glyph && QIcon::hasThemeIcon(QLatin1String(entry.ThemeName)))
      return QIcon::fromTheme(QLatin1String(entry.ThemeName));
  return DrawnIcon(glyph);
}

QIcon AnchorArrow(int column, int row, int chosenColumn, int chosenRow) {
  const int dx = chosenColumn - column, dy = chosenRow - row;
  if (dx == 0 && dy == 0)
    return {};
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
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
  const QColor tiles[] = {QColor(0x2a, 0x6f, 0x97), QColor(0x46, 0x8f, 0xaf),
                          QColor(0x61, 0xa5, 0xc2), QColor(0xf4, 0xa2, 0x61)};
  for (int i = 0; i < 4; ++i)
    p.fillRect(QRectF(4 + (i % 2) * 29, 4 + (i / 2) * 29, 27, 27), tiles[i]);
  p.setPen(QPen(Qt::white, 4));
  p.drawLine(43, 42, 55, 54);
  return QIcon(pixmap);
}

} // namespace tessella::app
