#include "app/chains/chain_page.h"

#include "app/shell/app_icons.h"
#include "processing/item_catalogue.h"
#include "ui_chain_page.h"

namespace tessella::app {

TChainPage::TChainPage(const QString &pageName, const QString &stem, QWidget *parent)
    : QWidget(parent), ui(new Ui::TChainPage) {
  ui->setupUi(this);
  setObjectName(pageName);
  ui->lstChain->setObjectName(QStringLiteral("lst") + stem);
  const struct {
    QPushButton *Button;
    const char *Suffix;
  } buttons[] = {{ui->btnMoveUp, "MoveUp"}, {ui->btnMoveDw, "MoveDw"}, {ui->btnLoad, "Load"},
                 {ui->btnSave, "Save"},     {ui->btnConfig, "Config"}, {ui->btnTest, "Test"}};
  for (const auto &entry : buttons)
    entry.Button->setObjectName(QStringLiteral("btn") + stem + QLatin1String(entry.Suffix));
  ui->btnMoveUp->setIcon(AppIcon(TGlyph::MoveUp));
  ui->btnMoveDw->setIcon(AppIcon(TGlyph::MoveDown));
  ui->btnLoad->setIcon(AppIcon(TGlyph::Open));
  ui->btnSave->setIcon(AppIcon(TGlyph::Save));
  ui->btnConfig->setIcon(AppIcon(TGlyph::Settings));
  ui->btnTest->setIcon(AppIcon(TGlyph::Test));
  // Loading, saving, setting and testing items come with the chain dialogs.
  for (QPushButton *button : {ui->btnLoad, ui->btnSave, ui->btnConfig, ui->btnTest})
    button->setEnabled(false);
  connect(ui->btnMoveUp, &QAbstractButton::clicked, this, [this] { Move(-1); });
  connect(ui->btnMoveDw, &QAbstractButton::clicked, this, [this] { Move(1); });
  connect(ui->lstChain, &QListWidget::itemChanged, this, &TChainPage::RowChecked);
  BuildItemCatalogue(nullptr, &FChain);
  ShowChain();
}

TChainPage::~TChainPage() { delete ui; }

QListWidget *TChainPage::List() const { return ui->lstChain; }

void TChainPage::ShowChain() {
  const QSignalBlocker blocker(ui->lstChain);
  ui->lstChain->clear();
  for (const auto &item : FChain) {
    auto *row = new QListWidgetItem(ItemCaption(*item), ui->lstChain);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(item->GetEnabled() ? Qt::Checked : Qt::Unchecked);
  }
}

void TChainPage::SyncEnabled() {
  for (int i = 0; i < ui->lstChain->count() && i < int(FChain.size()); ++i)
    FChain[size_t(i)]->SetEnabled(ui->lstChain->item(i)->checkState() == Qt::Checked);
}

// A click on a row's box: every item takes its row's state, and the chain counts as changed.
void TChainPage::RowChecked() {
  SyncEnabled();
  for (const auto &item : FChain)
    item->SetParamsChanged(true);
  emit Changed();
}

// The selected item swaps places with its neighbour; the selection index stays.
void TChainPage::Move(int step) {
  const int row = ui->lstChain->currentRow();
  const int other = row + step;
  if (row < 0 || other < 0 || other >= int(FChain.size()))
    return;
  std::swap(FChain[size_t(row)], FChain[size_t(other)]);
  ShowChain();
  ui->lstChain->setCurrentRow(row);
  emit Changed();
}

} // namespace tessella::app
