#pragma once
// The zoomable view of the rendered sample: fitted to the window, or at a fixed scale
// (0.1 to 10) with scroll bars; the wheel zooms about the mouse, the left button pans. A 6 × 6
// checkerboard shows through transparent pixels.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>

namespace tessella::app {

class TSampleView : public QAbstractScrollArea {
  Q_OBJECT
public:
  static constexpr double kMinScale = 0.1, kMaxScale = 10.0;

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

signals:
  void Zoomed();

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  double ShownScale() const;
  QRectF ImageRect() const;
  void UpdateScrollBars();
  void SetFixedScale(double scale, QPointF anchor);
  const QPixmap &ScaledPixmap();

  QImage FImage, FFitted;
  QString FMessage;
  QPixmap FScaled;
  double FScaledFor = 0;
  bool FFit = true;
  double FScale = 1.0;
  bool FDragging = false;
  QPoint FLastMouse;
};

} // namespace tessella::app
