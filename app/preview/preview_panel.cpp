#include "app/preview/preview_panel.h"

#include "app/shell/app_icons.h"
#include "ui_preview_panel.h"

namespace tessella::app {

TPreviewPanel::TPreviewPanel(QWidget *parent) : QWidget(parent), ui(new Ui::TPreviewPanel) {
  ui->setupUi(this);
  ui->btnSampleZoomIn->setIcon(AppIcon(TGlyph::ZoomIn));
  ui->btnSampleZoomOut->setIcon(AppIcon(TGlyph::ZoomOut));
  ui->btnSampleZoomFit->setIcon(AppIcon(TGlyph::ZoomFit));
  ui->btnSampleZoomFull->setIcon(AppIcon(TGlyph::ZoomFull));
  // The preview always fits the view; zooming comes with the interactive preview.
  for (QWidget *button : {ui->btnSampleZoomIn, ui->btnSampleZoomOut, ui->btnSampleZoomFull})
    button->setEnabled(false);
  connect(ui->btnSampleZoomFit, &QToolButton::clicked, this, &TPreviewPanel::ShowFitted);
}

TPreviewPanel::~TPreviewPanel() { delete ui; }

void TPreviewPanel::ShowImage(const QImage &image, const QString &message) {
  FImage = image;
  FMessage = message;
  ShowFitted();
}

void TPreviewPanel::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ShowFitted();
}

void TPreviewPanel::ShowFitted() {
  if (FImage.isNull()) {
    ui->imgSample->setPixmap({});
    ui->imgSample->setText(FMessage);
    return;
  }
  const QSize room = ui->imgSample->contentsRect().size();
  ui->imgSample->setPixmap(QPixmap::fromImage(
      FImage.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace tessella::app
