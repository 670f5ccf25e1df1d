/*
 * Hosts the sample view with a zoom strip over it. The four buttons call the view's zoom methods
 * directly, and the slider turns its position into a scale. ShowZoom writes the shown scale back
 * to the slider and the percentage after each Zoomed signal, each new picture and each resize.
 */
#include "app/preview/preview_panel.h"

#include "app/preview/sample_view.h"
#include "app/shell/app_icons.h"
#include "ui_preview_panel.h"

#include <QSlider>
#include <cmath>

namespace tessella::app {

TPreviewPanel::TPreviewPanel(QWidget *parent) : QWidget(parent), ui(new Ui::TPreviewPanel) {
  ui->setupUi(this);
  const struct {
    QToolButton *Button;
    TGlyph Glyph;
    void (TSampleView::*Zoom)();
  } buttons[] = {{ui->btnSampleZoomFull, TGlyph::ZoomFull, &TSampleView::ZoomFull},
                 {ui->btnSampleZoomFit, TGlyph::ZoomFit, &TSampleView::ZoomFit},
                 {ui->btnSampleZoomIn, TGlyph::ZoomIn, &TSampleView::ZoomIn},
                 {ui->btnSampleZoomOut, TGlyph::ZoomOut, &TSampleView::ZoomOut}};
  for (const auto &entry : buttons) {
    entry.Button->setIcon(AppIcon(entry.Glyph));
    // Framed, so they stand out over any picture in either palette.
    entry.Button->setIconSize(QSize(20, 20));
    connect(entry.Button, &QToolButton::clicked, ui->imgSample, entry.Zoom);
  }
  // The slider runs over the scale's range on a logarithmic track: 0 is 10 %, 50 is 100 %.
  connect(ui->sldSampleZoom, &QSlider::valueChanged, this,
          [this](int value) { ui->imgSample->ZoomTo(std::pow(10.0, value / 50.0 - 1)); });
  connect(ui->imgSample, &TSampleView::Zoomed, this, &TPreviewPanel::ShowZoom);
  ShowZoom();
  // Stacked above its sibling widgets, so the strip stays visible over the picture.
  ui->pnlSampleZoom->raise();
}

void TPreviewPanel::ShowZoom() {
  const double scale = ui->imgSample->ShownScale();
  // Without the blocker, setValue would emit valueChanged and call ZoomTo, which turns fitting off
  // and snaps the scale to the slider's step.
  const QSignalBlocker blocker(ui->sldSampleZoom);
  // The inverse of the slider's mapping: a scale of 0.5 gives (log10 0.5 + 1) * 50 ≈ 35. The 1e-3
  // floor keeps the logarithm finite when a fitted view with no room has scale 0.
  ui->sldSampleZoom->setValue(int(std::lround((std::log10(std::max(scale, 1e-3)) + 1) * 50)));
  ui->lblSampleZoom->setText(QStringLiteral("%1 %").arg(std::lround(scale * 100)));
}

TPreviewPanel::~TPreviewPanel() { delete ui; }

void TPreviewPanel::ShowImage(const QImage &image, const QImage &fitted, const QString &message) {
  ui->imgSample->SetImage(image, fitted);
  ui->imgSample->SetMessage(message);
  ShowZoom();
}

// A fitted picture changes its scale with the panel.
void TPreviewPanel::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ShowZoom();
}

QImage TPreviewPanel::Image() const { return ui->imgSample->Image(); }

TSampleView &TPreviewPanel::View() const { return *ui->imgSample; }

} // namespace tessella::app
