#include "app/editor/multi_page.h"

#include "app/shell/app_icons.h"
#include "ui_multi_page.h"

namespace tessella::app {

TMultiPage::TMultiPage(TSavedWatermarkList &saved, QWidget *parent)
    : QWidget(parent), ui(new Ui::TMultiPage), FSaved(saved) {
  ui->setupUi(this);
  ui->btnMultiWatermarkMoveUp->setIcon(AppIcon(TGlyph::MoveUp));
  ui->btnMultiWatermarkMoveDw->setIcon(AppIcon(TGlyph::MoveDown));
  // Loading and saving a set of watermarks has no behaviour yet.
  for (QWidget *button : {ui->btnMultiWatermarkLoad, ui->btnMultiWatermarkSave}) {
    button->hide();
    button->setEnabled(false);
  }
  connect(ui->btnMultiWatermarkMoveUp, &QAbstractButton::clicked, this, &TMultiPage::MoveUp);
  connect(ui->btnMultiWatermarkMoveDw, &QAbstractButton::clicked, this, &TMultiPage::MoveDown);
  connect(ui->lstWatermarks, &QListWidget::itemChanged, this,
          [this](QListWidgetItem *item) { RowChecked(ui->lstWatermarks->row(item)); });
}

TMultiPage::~TMultiPage() { delete ui; }

void TMultiPage::ShowList() {
  const QSignalBlocker blocker(ui->lstWatermarks);
  ui->lstWatermarks->clear();
  for (const auto &watermark : FSaved) {
    // The name tells the watermarks apart; a caption is often left at its default.
    auto *row = new QListWidgetItem(watermark->Name, ui->lstWatermarks);
    if (!watermark->Caption.isEmpty() && watermark->Caption != watermark->Name)
      row->setToolTip(watermark->Caption);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(watermark->Enabled ? Qt::Checked : Qt::Unchecked);
  }
}

void TMultiPage::RowChecked(int row) {
  if (row < 0 || row >= int(FSaved.size()))
    return;
  FSaved[size_t(row)]->Enabled = ui->lstWatermarks->item(row)->checkState() == Qt::Checked;
  emit Changed();
}

// The two watermarks change places in the list and in the rows; the moved one stays selected,
// so that pressing the button again moves it further.
void TMultiPage::Swap(int row, int other) {
  std::swap(FSaved[size_t(row)], FSaved[size_t(other)]);
  ShowList();
  ui->lstWatermarks->setCurrentRow(other);
  emit Changed();
}

void TMultiPage::MoveUp() {
  const int row = ui->lstWatermarks->currentRow();
  if (row > 0)
    Swap(row, row - 1);
}

void TMultiPage::MoveDown() {
  const int row = ui->lstWatermarks->currentRow();
  if (row >= 0 && row + 1 < int(FSaved.size()))
    Swap(row, row + 1);
}

} // namespace tessella::app
