/*
 * Draws the entry pictures of the gradient, outline and shadow lists from a TDrawnListColours and
 * sets them as combo-box icons. Slider positions become fractions by dividing by 100 and are
 * multiplied into each colour's alpha. The Fill functions add entries only to an empty list, so
 * RepaintDrawnLists can redraw the icons of the same entries whenever the colours change, and it
 * widens each list to fit.
 */
#include "app/editor/drawn_lists.h"

#include "core/base/translate.h"

#include <QComboBox>
#include <algorithm>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <iterator>

namespace tessella::app {

namespace {

QColor WithAlpha(TColor color, double alpha) {
  const TColor rgb = ColorToRGB(color);
  // The value from ColorToRGB holds red in the low byte, then green, then blue. Alpha is clamped
  // to 0..1 and rounded; for example, 0.5 gives 128.
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF,
                int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}

double Fraction(int position) { return position / 100.0; }

QPixmap Canvas(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// An entry of a width list: a box in the text's background colour, when it has one, with
// draw(painter, box) over it.
template <typename Draw> QPixmap DrawWidthEntry(const TDrawnListColours &c, QSize size, Draw draw) {
  QPixmap pixmap = Canvas(size);
  QPainter p(&pixmap);
  const QRect box = pixmap.rect().adjusted(2, 2, -2, -2);
  if (c.BG != kColorNone)
    p.fillRect(box, WithAlpha(c.BG, 1.0));
  draw(p, box);
  return pixmap;
}

} // namespace

int GradientEntryOfAngle(int angle) {
  for (int i = 0; i < int(std::size(kGradientAngles)); ++i)
    if (kGradientAngles[i] == angle)
      return i;
  return -1;
}

int GradientAngleOfEntry(int entry) {
  return entry >= 0 && entry < int(std::size(kGradientAngles)) ? kGradientAngles[entry] : 90;
}

QPixmap DrawGradientEntry(int entry, const TDrawnListColours &c, QSize size) {
  QPixmap pixmap = Canvas(size);
  QPainter p(&pixmap);
  const QRectF box = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
  const double radians = GradientAngleOfEntry(entry) * M_PI / 180.0;
  const QPointF centre = box.center();
  // The reach is half the box's size along the angle's cosine and sine, so the gradient runs
  // through the centre from edge to edge. For example, angle 0 runs left to right, and 90 runs
  // from top to bottom because Qt's y grows downwards.
  const QPointF reach(std::cos(radians) * box.width() / 2, std::sin(radians) * box.height() / 2);
  QLinearGradient gradient(centre - reach, centre + reach);
  // With no gradient colour, the foreground fades into itself and only the alpha changes. For
  // example, Opaque 100 and GradientA 50 end at alpha 128.
  const TColor to = c.Gradient == kColorNone ? c.FG : c.Gradient;
  gradient.setColorAt(0, WithAlpha(c.FG, Fraction(c.Opaque)));
  gradient.setColorAt(1, WithAlpha(to, Fraction(c.GradientA) * Fraction(c.Opaque)));
  p.fillRect(box, gradient);
  return pixmap;
}

QPixmap DrawOutlineEntry(int entry, const TDrawnListColours &c, QSize size) {
  return DrawWidthEntry(c, size, [&](QPainter &p, QRect box) {
    // Entry 0 draws no outline. Entry n draws a bar n pixels high, centred on the box; for
    // example, entry 5 starts 2 pixels above the centre line.
    if (entry >= 1) {
      const QColor ink = WithAlpha(c.Outline, Fraction(c.OutlineA) * Fraction(c.Opaque));
      p.fillRect(QRect(box.left() + 2, box.center().y() - entry / 2, box.width() - 4, entry), ink);
    }
  });
}

QPixmap DrawShadowEntry(int entry, const TDrawnListColours &c, QSize size) {
  return DrawWidthEntry(c, size, [&](QPainter &p, QRect box) {
    // The bar gets up to 8 pixels shorter as the entry grows. Its shadow copy is offset by entry
    // pixels right and down, and the foreground bar is painted last, on top of it.
    const QRect bar(box.left() + 8, box.top() + 2, 6, box.height() - 4 - std::min(entry, 8));
    p.fillRect(bar.translated(entry, entry), WithAlpha(c.Shadow, Fraction(c.ShadowA)));
    p.fillRect(bar, WithAlpha(c.FG, 1.0));
  });
}

void FillGradientList(QComboBox *list) {
  if (list->count() > 0)
    return;
  for (int angle : kGradientAngles)
    list->addItem(QStringLiteral("%1°").arg(angle));
}

void FillWidthList(QComboBox *list, const char *captionFormat) {
  if (list->count() > 0)
    return;
  // Entry i's caption is the format filled with i, so each caption shows the entry's own index.
  for (int i = 0; i < kWidthEntries; ++i)
    list->addItem(FillFormat(Tr(captionFormat), {i}));
}

void RepaintDrawnLists(QComboBox *gradient, QComboBox *outline, QComboBox *shadow,
                       const TDrawnListColours &colours) {
  // The icons are 4 pixels shorter than an item. Each item's size hint adds 60 pixels of width
  // beyond the icon for the caption.
  const QSize size(48, kDrawnListItemHeight - 4);
  struct {
    QComboBox *List;
    QPixmap (*Draw)(int, const TDrawnListColours &, QSize);
  } const lists[] = {{gradient, DrawGradientEntry},
                     {outline, DrawOutlineEntry},
                     {shadow, DrawShadowEntry}};
  for (const auto &entry : lists) {
    entry.List->setIconSize(size);
    for (int i = 0; i < entry.List->count(); ++i) {
      entry.List->setItemIcon(i, QIcon(entry.Draw(i, colours, size)));
      entry.List->setItemData(i, QSize(size.width() + 60, kDrawnListItemHeight), Qt::SizeHintRole);
    }
    // Never narrower than its entries with their pictures: no entry is cut off.
    entry.List->setMinimumWidth(entry.List->sizeHint().width());
  }
}

} // namespace tessella::app
