#pragma once
// The zoomable view of the rendered sample: fitted to the window, or at a fixed scale
// (0.1 to 10) with scroll bars; the wheel zooms about the mouse. The left button picks up the
// watermark element under it and drags it to a new place (a click selects it); the middle
// button, or the left one with Ctrl or over no element, pans. A 6 × 6 checkerboard shows
// through transparent pixels.
#include "app/preview/placed_element.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>
#include <optional>
#include <vector>

namespace tessella::app {

class TSampleView : public QAbstractScrollArea {
  Q_OBJECT
public:
  static constexpr double kMinScale = 0.1, kMaxScale = 10.0;
  static constexpr double kZoomStep = 1.41421356; // two steps double the scale

  explicit TSampleView(QWidget *parent = nullptr);

  // Shows a picture; fitted is the same picture already scaled to fit the viewport, when the
  // renderer made one (null otherwise).
  void SetImage(const QImage &image, const QImage &fitted = {});
  void Clear();
  // Shown instead of a picture while there is none.
  void SetMessage(const QString &message);
  QImage Image() const { return FImage; }

  bool Fitting() const { return FFit; }
  double Scale() const { return FScale; }
  void ZoomFit();
  void ZoomFull();
  void ZoomIn();
  void ZoomOut();
  // Multiplies the scale within its limits, keeping the picture point under a viewport point.
  void ZoomBy(double factor, QPointF anchor);
  // A fixed scale within the limits, about the viewport's centre.
  void ZoomTo(double scale);
  // The scale the picture is shown at, fitted or fixed.
  double ShownScale() const;

  // The elements of the shown picture, for picking them up.
  void SetElements(std::vector<TPlacedElement> elements);
  const std::vector<TPlacedElement> &Elements() const { return FElements; }
  // Where a point of the picture shows in the viewport.
  QPointF ViewportPoint(QPointF picturePoint) const;
  // The element drawn topmost at a viewport point.
  std::optional<TPlacedElement> ElementAt(QPointF viewportPoint) const;
  // Shown beside the pointer while an element is dragged (its new position, in its unit).
  void SetDragText(const QString &text);

signals:
  void Zoomed();
  // A click on an element, without moving it.
  void ElementClicked(bool text, int index);
  // While an element is dragged, and once when it is dropped: how far it moved, in picture
  // pixels.
  void ElementDragged(bool text, int index, QPointF moved);
  void ElementDropped(bool text, int index, QPointF moved);

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  QRectF ImageRect() const;
  QPointF PicturePoint(QPointF viewportPoint) const;
  void PaintDrag(QPainter &painter);
  void UpdateScrollBars();
  void SetFixedScale(double scale, QPointF anchor);
  const QPixmap &ScaledPixmap();

  QImage FImage, FFitted;
  QString FMessage;
  QPixmap FScaled;
  double FScaledFor = 0;
  bool FFit = true;
  double FScale = 1.0;
  bool FDragging = false; // panning
  QPoint FLastMouse;
  std::vector<TPlacedElement> FElements;
  std::optional<TPlacedElement> FHeld; // the element under a pressed left button
  QPointF FHeldFrom;                   // where it was picked up, on the picture
  QPointF FMoved;                      // how far it has been dragged, in picture pixels
  bool FMoving = false;                // past the distance that tells a drag from a click
  QString FDragText;
};

} // namespace tessella::app
