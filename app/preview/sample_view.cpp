#include "app/preview/sample_view.h"

#include "app/shell/checkerboard.h"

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
  FScaled = QPixmap();
  FScaledFor = 0;
  UpdateScrollBars();
  viewport()->update();
}

void TSampleView::Clear() { SetImage({}); }

void TSampleView::SetMessage(const QString &message) {
  FMessage = message;
  viewport()->update();
}

double TSampleView::ShownScale() const {
  if (!FFit || FImage.isNull())
    return FScale;
  const QSize room = viewport()->size();
  return std::min(double(room.width()) / FImage.width(), double(room.height()) / FImage.height());
}

// Where the picture lies in viewport coordinates.
QRectF TSampleView::ImageRect() const {
  const double scale = ShownScale();
  const QSizeF size(FImage.width() * scale, FImage.height() * scale);
  const QSize room = viewport()->size();
  QPointF topLeft((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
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
  if (ShownScale() <= 2.0) {
    painter.drawPixmap(target.topLeft(), ScaledPixmap());
  } else {
    // Strongly enlarged: only the visible part is scaled.
    const double scale = ShownScale();
    const QRectF source((shown.left() - target.left()) / scale, (shown.top() - target.top()) / scale,
                        shown.width() / scale, shown.height() / scale);
    painter.drawImage(QRectF(shown), FImage, source);
  }
}

void TSampleView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void TSampleView::ZoomFit() {
  FFit = true;
  FScale = 1.0;
  UpdateScrollBars();
  viewport()->update();
  emit Zoomed();
}

void TSampleView::ZoomFull() { SetFixedScale(1.0, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomIn() { ZoomBy(1.1, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomOut() { ZoomBy(0.9, QPointF(viewport()->rect().center())); }

void TSampleView::ZoomBy(double factor, QPointF anchor) {
  // After fitting, the scale property is 1 again: the first Zoom In shows 110 %.
  SetFixedScale(std::clamp(FScale * factor, kMinScale, kMaxScale), anchor);
}

void TSampleView::SetFixedScale(double scale, QPointF anchor) {
  const QRectF before = ImageRect();
  const QPointF picturePoint = before.isEmpty()
                                   ? QPointF()
                                   : QPointF((anchor.x() - before.left()) / ShownScale(),
                                             (anchor.y() - before.top()) / ShownScale());
  FFit = false;
  FScale = scale;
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
  ZoomBy(steps > 0 ? 1.1 : 0.9, event->position());
  event->accept();
}

void TSampleView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return;
  FDragging = true;
  FLastMouse = event->position().toPoint();
  viewport()->setCursor(Qt::ClosedHandCursor);
}

void TSampleView::mouseMoveEvent(QMouseEvent *event) {
  if (!FDragging)
    return;
  const QPoint now = event->position().toPoint();
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + FLastMouse.x() - now.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() + FLastMouse.y() - now.y());
  FLastMouse = now;
}

void TSampleView::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) {
    FDragging = false;
    viewport()->setCursor(Qt::OpenHandCursor);
  }
}

void TSampleView::scrollContentsBy(int, int) { viewport()->update(); }

} // namespace tessella::app
