#include "app/preview/preview_panel.h"

#include "app/preview/sample_view.h"
#include "app/shell/app_icons.h"
#include "ui_preview_panel.h"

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
  ui->pnlSampleZoom->raise();
}

TPreviewPanel::~TPreviewPanel() { delete ui; }

void TPreviewPanel::ShowImage(const QImage &image, const QImage &fitted, const QString &message) {
  ui->imgSample->SetImage(image, fitted);
  ui->imgSample->SetMessage(message);
}

QImage TPreviewPanel::Image() const { return ui->imgSample->Image(); }

TSampleView &TPreviewPanel::View() const { return *ui->imgSample; }

} // namespace tessella::app
