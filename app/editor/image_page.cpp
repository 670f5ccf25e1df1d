/*
 * Wires the image page's buttons and list to its signals and draws the view of the current
 * picture. The page only keeps the picture it was given in FPicture. ShowView rebuilds the whole
 * view whenever the picture or the background colour changes: it fills the canvas with a
 * checkerboard or with the background colour, then draws the picture shrunk to fit and centred.
 */
#include "app/editor/image_page.h"

#include "app/editor/color_button.h"
#include "app/shell/app_icons.h"
#include "app/shell/checkerboard.h"
#include "app/shell/list_entries.h"
#include "core/raster/sample_bitmap.h"
#include "ui_image_page.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace tessella::app {

TImagePage::TImagePage(IUserQuestions &questions, QWidget *parent)
    : QWidget(parent), ui(new Ui::TImagePage) {
  ui->setupUi(this);
  ui->btnWatermarkImagePick->setIcon(AppIcon(TGlyph::Open));
  ui->btnWatermarkImageOk->setIcon(AppIcon(TGlyph::Confirm));
  ui->btnWatermarkImageRemove->setIcon(AppIcon(TGlyph::Remove));
  ui->btnWatermarkImageAdd->setIcon(AppIcon(TGlyph::Add));
  // Return in the edit does not add an entry by itself; it is routed to ConfirmClicked instead.
  ui->cbbWatermarkImage->setInsertPolicy(QComboBox::NoInsert);
  // The filter on the edit turns a double click into PickClicked (see eventFilter).
  ui->cbbWatermarkImage->lineEdit()->installEventFilter(this);
  for (TColorButton *button : ColorButtons())
    button->SetQuestions(&questions);
  // Only the recolouring colour reports a change. The background colour just redraws the view.
  connect(ui->btnWatermarkImageFG, &TColorButton::ColorChanged, this, &TImagePage::Changed);
  connect(ui->btnWatermarkImageBG, &TColorButton::ColorChanged, this, &TImagePage::ShowView);
  connect(ui->btnWatermarkImageAdd, &QAbstractButton::clicked, this, &TImagePage::AddClicked);
  connect(ui->btnWatermarkImageRemove, &QAbstractButton::clicked, this, &TImagePage::RemoveClicked);
  connect(ui->btnWatermarkImageOk, &QAbstractButton::clicked, this, &TImagePage::ConfirmClicked);
  connect(ui->btnWatermarkImagePick, &QAbstractButton::clicked, this, &TImagePage::PickClicked);
  connect(ui->cbbWatermarkImage->lineEdit(), &QLineEdit::returnPressed, this,
          &TImagePage::ConfirmClicked);
  // activated fires only on a choice by the user, not when ShowImages sets the current entry.
  connect(ui->cbbWatermarkImage, &QComboBox::activated, this, &TImagePage::Selected);
}

TImagePage::~TImagePage() { delete ui; }

QList<TColorButton *> TImagePage::ColorButtons() const {
  return {ui->btnWatermarkImageFG, ui->btnWatermarkImageBG};
}

QComboBox *TImagePage::ImageList() const { return ui->cbbWatermarkImage; }

void TImagePage::ShowImages(const QStringList &files, int current) {
  ShowListEntries(ui->cbbWatermarkImage, files, current);
}

QString TImagePage::EditText() const { return ui->cbbWatermarkImage->currentText(); }

void TImagePage::SetEditText(const QString &text) { ui->cbbWatermarkImage->setEditText(text); }

TColor TImagePage::ForeColor() const { return ui->btnWatermarkImageFG->Color(); }

void TImagePage::ShowForeColor(TColor color) { ui->btnWatermarkImageFG->SetColor(color); }

TColor TImagePage::BackColor() const { return ui->btnWatermarkImageBG->Color(); }

void TImagePage::ShowBackColor(TColor color) {
  ui->btnWatermarkImageBG->SetColor(color);
  ShowView();
}

void TImagePage::ShowPicture(const IGPImage &picture) {
  // The same non-null picture skips the redraw. The binding's PictureOf hands back the same object
  // until the file changes. A null picture always redraws, which empties the view.
  if (picture && picture == FPicture)
    return; // shown already
  FPicture = picture;
  ShowView();
}

QSize TImagePage::PictureSize() const {
  return FPicture ? QSize(FPicture->Width(), FPicture->Height()) : QSize();
}

void TImagePage::ShowView() {
  // The view is at least 160 × 120, even before the label has been laid out.
  const QSize size = ui->imgWatermark->contentsRect().size().expandedTo(QSize(160, 120));
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  const TColor background = ui->btnWatermarkImageBG->Color();
  if (background == kColorNone)
    PaintCheckerboard(painter, canvas.rect(), {});
  else
    canvas.fill(ToQColor(ColorToGP(background)));
  if (FPicture) {
    QImage picture;
    ImageToSampleBitmap(FPicture, picture, 1.0f);
    // Pictures are only shrunk, never enlarged. A 400 × 300 picture in a 200 × 120 view scales by
    // 0.4 to 160 × 120 and is drawn at (20, 0).
    if (picture.width() > size.width() || picture.height() > size.height())
      picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2,
                      picture);
  }
  // The painter must end before the canvas becomes a pixmap.
  painter.end();
  ui->imgWatermark->setPixmap(QPixmap::fromImage(canvas));
}

// A double click in the list's edit picks a file, as the pick button does.
bool TImagePage::eventFilter(QObject *watched, QEvent *event) {
  // The double click is consumed, so the edit does not also select a word.
  if (event->type() == QEvent::MouseButtonDblClick) {
    emit PickClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace tessella::app
