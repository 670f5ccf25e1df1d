/*
 * A scroll area that shows one picture, either fitted to the viewport or at a fixed scale, and
 * lets the user pan, zoom and drag the watermark elements placed on it. ImageRect turns the scale
 * and the scroll bar values into where the picture lies, and every conversion between viewport and
 * picture points goes through it. A left press on an element holds it: moves past the drag
 * distance emit ElementDragged with the offset in picture pixels, and the release emits
 * ElementDropped or ElementClicked. Other presses pan. The scaled pixmap is cached for one scale
 * and rebuilt when the image or the scale changes.
 */
#include "app/preview/sample_view.h"

#include "app/shell/checkerboard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tessella::app {

TSampleView::TSampleView(QWidget *parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::OpenHandCursor);
}

void TSampleView::SetImage(const QImage &image, const QImage &fitted) {
  FImage = image;
  FFitted = fitted;
  // An empty pixmap makes ScaledPixmap rebuild for the new picture, even at an unchanged scale.
  FScaled = QPixmap();
  FScaledFor = 0;
  UpdateScrollBars();
  viewport()->update();
}

void TSampleView::Clear() { SetImage({}); }

void TSampleView::SetElements(std::vector<TPlacedElement> elements) {
  FElements = std::move(elements);
  viewport()->update();
}

void TSampleView::SetDragText(const QString &text) {
  FDragText = text;
  viewport()->update();
}

QPointF TSampleView::PicturePoint(QPointF viewportPoint) const {
  const QRectF rect = ImageRect();
  const double scale = ShownScale();
  // A fitted view with no room has scale 0; the origin is returned instead of dividing by zero.
  return scale > 0 ? (viewportPoint - rect.topLeft()) / scale : QPointF();
}

QPointF TSampleView::ViewportPoint(QPointF picturePoint) const {
  return ImageRect().topLeft() + picturePoint * ShownScale();
}

// Texts are drawn over images and later elements over earlier ones, so the search runs from
// the last drawn; a tiled pattern, which covers everything, is found only where nothing else is.
std::optional<TPlacedElement> TSampleView::ElementAt(QPointF viewportPoint) const {
  if (FImage.isNull())
    return std::nullopt;
  const QPointF at = PicturePoint(viewportPoint);
  // Points off the picture find nothing, not even a tiled pattern.
  if (!QRectF(QPointF(0, 0), QSizeF(FImage.size())).contains(at))
    return std::nullopt;
  for (const bool tiled : {false, true})
    for (auto element = FElements.rbegin(); element != FElements.rend(); ++element) {
      if (element->Tiled != tiled)
        continue;
      if (tiled)
        return *element;
      // Turns the box about its centre, as it is drawn. With a 100x20 box at (0,40) and Angle 90,
      // the polygon spans x 40..60 and y 0..100.
      QTransform turn;
      turn.translate(element->Box.center().x(), element->Box.center().y());
      turn.rotate(element->Angle);
      turn.translate(-element->Box.center().x(), -element->Box.center().y());
      if (turn.map(QPolygonF(element->Box)).containsPoint(at, Qt::OddEvenFill))
        return *element;
    }
  return std::nullopt;
}

void TSampleView::SetMessage(const QString &message) {
  FMessage = message;
  viewport()->update();
}

double TSampleView::ShownScale() const {
  if (!FFit || FImage.isNull())
    return FScale;
  const QSize room = viewport()->size();
  // The smaller ratio fits both sides: an 800x600 room and a 4000x2000 picture give min(0.2, 0.3)
  // = 0.2.
  return std::min(double(room.width()) / FImage.width(), double(room.height()) / FImage.height());
}

// Where the picture lies in viewport coordinates.
QRectF TSampleView::ImageRect() const {
  const double scale = ShownScale();
  // Whole pixels, as the scaled picture has them.
  const QSizeF size(std::max(1L, std::lround(FImage.width() * scale)), std::max(1L, std::lround(FImage.height() * scale)));
  const QSize room = viewport()->size();
  // Centred on whole pixels, so no row of the checkerboard shows along an edge.
  QPointF topLeft(std::floor((room.width() - size.width()) / 2), std::floor((room.height() - size.height()) / 2));
  // In fixed mode, a picture larger than the room starts at minus the scroll value, so value 0
  // shows its left or top edge. A smaller picture stays centred.
  if (!FFit) {
    if (size.width() > room.width())
      topLeft.setX(-horizontalScrollBar()->value());
    if (size.height() > room.height())
      topLeft.setY(-verticalScrollBar()->value());
  }
  return QRectF(topLeft, size);
}

void TSampleView::UpdateScrollBars() {
  const Qt::ScrollBarPolicy policy = FFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
  const QSize room = viewport()->size();
  const int width = int(std::ceil(FImage.width() * ShownScale()));
  const int height = int(std::ceil(FImage.height() * ShownScale()));
  // Ranges are in viewport pixels: a 3000 pixel wide picture at scale 1 in an 800 pixel room
  // scrolls over 0..2200.
  horizontalScrollBar()->setRange(0, FFit ? 0 : std::max(0, width - room.width()));
  verticalScrollBar()->setRange(0, FFit ? 0 : std::max(0, height - room.height()));
  horizontalScrollBar()->setPageStep(room.width());
  verticalScrollBar()->setPageStep(room.height());
}

// The picture at the shown scale: smooth when reduced, square pixels when enlarged.
const QPixmap &TSampleView::ScaledPixmap() {
  const double scale = ShownScale();
  if (FScaled.isNull() || FScaledFor != scale) {
    const QSize size(std::max(1, int(std::lround(FImage.width() * scale))),
                     std::max(1, int(std::lround(FImage.height() * scale))));
    // The fitted copy is used only when it has exactly the target size, which spares scaling the
    // full picture.
    if (!FFitted.isNull() && FFitted.size() == size)
      FScaled = QPixmap::fromImage(FFitted);
    else
      FScaled = QPixmap::fromImage(FImage.scaled(size, Qt::IgnoreAspectRatio,
                                                 scale < 1 ? Qt::SmoothTransformation
                                                           : Qt::FastTransformation));
    FScaledFor = scale;
  }
  return FScaled;
}

void TSampleView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
  if (FImage.isNull()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     FMessage);
    return;
  }
  const QRectF target = ImageRect();
  const QRect shown = target.toAlignedRect().intersected(viewport()->rect());
  PaintCheckerboard(painter, shown, target.topLeft().toPoint());
  // Above 2x, a pixmap of the whole picture grows with the square of the scale, so only the
  // visible part is drawn.
  if (ShownScale() <= 2.0) {
    painter.drawPixmap(target.topLeft(), ScaledPixmap());
  } else {
    // Strongly enlarged: only the visible part is scaled.
    const double scale = ShownScale();
    // The visible part in picture pixels. With shown.left 0, target.left -300 and scale 4, the
    // source starts at x 75.
    const QRectF source((shown.left() - target.left()) / scale, (shown.top() - target.top()) / scale,
                        shown.width() / scale, shown.height() / scale);
    painter.drawImage(QRectF(shown), FImage, source);
  }
  PaintDrag(painter);
}

// The dragged element's outline at its new place, and its position beside the pointer.
void TSampleView::PaintDrag(QPainter &painter) {
  if (!FHeld || !FMoving)
    return;
  const QRectF rect = ImageRect();
  const double scale = ShownScale();
  QTransform toView;
  // Applied to a point in the reverse order of these calls: turn about the moved centre, then
  // scale, then shift to the picture's place. A tiled pattern outlines the whole picture,
  // unturned.
  toView.translate(rect.left(), rect.top());
  toView.scale(scale, scale);
  const QRectF box = FHeld->Tiled ? QRectF(QPointF(0, 0), QSizeF(FImage.size())) : FHeld->Box;
  const QPointF centre = box.center() + FMoved;
  toView.translate(centre.x(), centre.y());
  toView.rotate(FHeld->Tiled ? 0 : FHeld->Angle);
  toView.translate(-centre.x(), -centre.y());
  const QPolygonF outline = toView.map(QPolygonF(box.translated(FMoved)));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // A wide black line under a thin white dashed one, so the outline shows over light and dark
  // pictures.
  painter.setPen(QPen(Qt::black, 3));
  painter.drawPolygon(outline);
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.drawPolygon(outline);
  if (FDragText.isEmpty())
    return;
  const QRect textBox = painter.fontMetrics().boundingRect(FDragText).adjusted(-6, -3, 6, 3);
  // 16 pixels below and right of the pointer, flipped to the left or above it when the label would
  // cross the viewport's edge.
  QRect label = textBox.translated(FLastMouse + QPoint(16, 16) - textBox.topLeft());
  if (label.right() > viewport()->width())
    label.moveRight(FLastMouse.x() - 8);
  if (label.bottom() > viewport()->height())
    label.moveBottom(FLastMouse.y() - 8);
  painter.fillRect(label, palette().color(QPalette::ToolTipBase));
  painter.setPen(palette().color(QPalette::ToolTipText));
  painter.drawText(label, Qt::AlignCenter, FDragText);
}

void TSampleView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void TSampleView::ZoomFit() {
  FFit = true;
  // While fitted, ShownScale ignores FScale, and zooming goes on from ShownScale.
  FScale = 1.0;
  UpdateScrollBars();
  viewport()->update();
  emit Zoomed();
}

void TSampleView::ZoomFull() { SetFixedScale(1.0, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomIn() { ZoomBy(kZoomStep, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomOut() { ZoomBy(1 / kZoomStep, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomTo(double scale) {
  SetFixedScale(std::clamp(scale, kMinScale, kMaxScale), QPointF(viewport()->rect().center()));
}

void TSampleView::ZoomBy(double factor, QPointF anchor) {
  // From the scale shown: after fitting, zooming goes on from the fitted size.
  SetFixedScale(std::clamp(ShownScale() * factor, kMinScale, kMaxScale), anchor);
}

void TSampleView::SetFixedScale(double scale, QPointF anchor) {
  // The picture point under the anchor is measured at the old scale, before FFit and FScale
  // change. Anchor x 400 over a picture starting at 100 with scale 0.5 is picture x 600; at scale
  // 1 the scroll value becomes 600 - 400 = 200.
  const QRectF before = ImageRect();
  const QPointF picturePoint = before.isEmpty()
                                   ? QPointF()
                                   : QPointF((anchor.x() - before.left()) / ShownScale(),
                                             (anchor.y() - before.top()) / ShownScale());
  FFit = false;
  FScale = scale;
  // The ranges must follow the new scale first; QScrollBar clamps setValue to its range. Near an
  // edge, or when the picture fits the room, the anchored point may shift.
  UpdateScrollBars();
  // The picture point under the anchor stays under it.
  horizontalScrollBar()->setValue(int(std::lround(picturePoint.x() * scale - anchor.x())));
  verticalScrollBar()->setValue(int(std::lround(picturePoint.y() * scale - anchor.y())));
  viewport()->update();
  emit Zoomed();
}

void TSampleView::wheelEvent(QWheelEvent *event) {
  const int steps = event->angleDelta().y();
  if (steps == 0)
    return;
  // Each wheel event zooms by the same 10 %, whatever the size of its delta, about the pointer.
  ZoomBy(steps > 0 ? 1.1 : 0.9, event->position());
  event->accept();
}

void TSampleView::mousePressEvent(QMouseEvent *event) {
  const bool left = event->button() == Qt::LeftButton;
  if (!left && event->button() != Qt::MiddleButton)
    return;
  FLastMouse = event->position().toPoint();
  // Ctrl with the left button pans, even over an element.
  if (left && !(event->modifiers() & Qt::ControlModifier)) {
    FHeld = ElementAt(event->position());
    if (FHeld) {
      // The offset is taken in picture pixels from this point, so it does not depend on zoom or
      // scroll.
      FHeldFrom = PicturePoint(event->position());
      FMoved = {};
      FMoving = false;
      FDragText.clear();
      viewport()->setCursor(Qt::SizeAllCursor);
      return;
    }
  }
  FDragging = true;
  viewport()->setCursor(Qt::ClosedHandCursor);
}

void TSampleView::mouseMoveEvent(QMouseEvent *event) {
  const QPoint now = event->position().toPoint();
  if (FHeld) {
    // A few pixels of jitter in a click do not move the element.
    if (!FMoving && (now - FLastMouse).manhattanLength() < QApplication::startDragDistance())
      return;
    FMoving = true;
    // The total offset since the press, not a step since the last move.
    FMoved = PicturePoint(event->position()) - FHeldFrom;
    FLastMouse = now;
    emit ElementDragged(FHeld->Text, FHeld->Index, FMoved);
    viewport()->update();
    return;
  }
  if (!FDragging)
    return;
  // Moves the picture with the pointer: the scroll value changes opposite to the pointer's motion.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + FLastMouse.x() - now.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() + FLastMouse.y() - now.y());
  FLastMouse = now;
}

void TSampleView::mouseReleaseEvent(QMouseEvent *event) {
  if (FHeld && event->button() == Qt::LeftButton) {
    // The state is cleared before emitting, so a receiver sees no held element. FMoved keeps the
    // final offset.
    const TPlacedElement held = *FHeld;
    const bool moved = FMoving;
    FHeld.reset();
    FMoving = false;
    FDragText.clear();
    viewport()->setCursor(Qt::OpenHandCursor);
    viewport()->update();
    if (moved)
      emit ElementDropped(held.Text, held.Index, FMoved);
    else
      emit ElementClicked(held.Text, held.Index);
    return;
  }
  // A right button press was ignored, so only the left and middle buttons end a pan.
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    FDragging = false;
    viewport()->setCursor(Qt::OpenHandCursor);
  }
}

// ImageRect reads the scroll values, so any scroll repaints the whole viewport instead of shifting
// its pixels.
void TSampleView::scrollContentsBy(int, int) { viewport()->update(); }

} // namespace tessella::app
