/*
 * Shows and edits one processing chain held in FChain. ShowChain rebuilds the check list from the
 * items, and each edit (a check, a move or a load) updates FChain and emits Changed. Loading first
 * copies a chain chosen outside the Settings folder into it. Config and Test load the photo the
 * host reports as selected and route previews and test results to the host's PreviewReceiver.
 */
#include "app/chains/chain_page.h"

#include "app/dialogs/preview_runner.h"
#include "app/shell/app_icons.h"
#include "app/shell/user_questions.h"
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/io/atomic_file.h"
#include "core/io/image_load.h"
#include "processing/chain_file.h"
#include "processing/item_catalogue.h"
#include "ui_chain_page.h"

#include <QFile>
#include <QFileInfo>

namespace tessella::app {

namespace {

// The chain files' filter, as the file dialogs take it ("Description (*.ipa)").
QString ChainFilter() {
  // The translated text has the form "description(pattern)|pattern": "Image Process
  // Setting(*.ipa)|*.ipa" becomes "Image Process Setting (*.ipa)". A missing pattern part falls
  // back to *.ipa, and semicolons between patterns become spaces.
  const QString filter = Tr("Image Process Setting(*.ipa)|*.ipa");
  const QStringList parts = filter.split(QLatin1Char('|'));
  QString description = parts.value(0);
  const qsizetype open = description.indexOf(QLatin1Char('('));
  if (open >= 0)
    description = description.left(open);
  return description.trimmed() + QStringLiteral(" (") +
         parts.value(1, QStringLiteral("*.ipa")).replace(QLatin1Char(';'), QLatin1Char(' ')) +
         QLatin1Char(')');
}

// The path with its extension replaced by ".ipa" (or ".ipa" added).
QString WithChainExtension(const QString &path) {
  const QFileInfo info(path);
  // Examples: "a/b.txt" becomes "a/b.ipa", "a/b" becomes "a/b.ipa", and "a/b.tar.gz" keeps
  // everything before the last dot, giving "a/b.tar.ipa".
  const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return QFileInfo(info.path() + QLatin1Char('/') + base + QStringLiteral(".ipa")).filePath();
}

} // namespace

TChainPage::TChainPage(const QString &pageName, const QString &stem, QWidget *parent)
    : QWidget(parent), ui(new Ui::TChainPage), FTestRunner(new TPreviewRunner(this)) {
  ui->setupUi(this);
  setObjectName(pageName);
  ui->lstChain->setObjectName(QStringLiteral("lst") + stem);
  const struct {
    QPushButton *Button;
    const char *Suffix;
  } buttons[] = {{ui->btnMoveUp, "MoveUp"}, {ui->btnMoveDw, "MoveDw"}, {ui->btnLoad, "Load"},
                 {ui->btnSave, "Save"},     {ui->btnConfig, "Config"}, {ui->btnTest, "Test"}};
  // Each control's name is its prefix plus the stem, so with the stem "Pre" the up button becomes
  // btnPreMoveUp.
  for (const auto &entry : buttons)
    entry.Button->setObjectName(QStringLiteral("btn") + stem + QLatin1String(entry.Suffix));
  ui->btnMoveUp->setIcon(AppIcon(TGlyph::MoveUp));
  ui->btnMoveDw->setIcon(AppIcon(TGlyph::MoveDown));
  ui->btnLoad->setIcon(AppIcon(TGlyph::Open));
  ui->btnSave->setIcon(AppIcon(TGlyph::Save));
  ui->btnConfig->setIcon(AppIcon(TGlyph::Settings));
  ui->btnTest->setIcon(AppIcon(TGlyph::Test));
  connect(ui->btnMoveUp, &QAbstractButton::clicked, this, [this] { Move(-1); });
  connect(ui->btnMoveDw, &QAbstractButton::clicked, this, [this] { Move(1); });
  connect(ui->btnLoad, &QAbstractButton::clicked, this, &TChainPage::btnLoadClick);
  connect(ui->btnSave, &QAbstractButton::clicked, this, &TChainPage::btnSaveClick);
  connect(ui->btnConfig, &QAbstractButton::clicked, this, &TChainPage::btnConfigClick);
  connect(ui->btnTest, &QAbstractButton::clicked, this, &TChainPage::btnTestClick);
  connect(ui->lstChain, &QListWidget::itemChanged, this, &TChainPage::RowChecked);
  // Test results reach the sample view only while the host has set a PreviewReceiver.
  FTestRunner->SetOnResult([this](const IGPImage &picture, uint32_t tick) {
    if (FHost.PreviewReceiver)
      FHost.PreviewReceiver(picture, tick);
  });
  FTestRunner->SetOnError([this](const QString &message) { ReportError(message); });
  BuildItemCatalogue(nullptr, &FChain);
  ShowChain();
}

TChainPage::~TChainPage() { delete ui; }

QListWidget *TChainPage::List() const { return ui->lstChain; }

void TChainPage::ShowChain() {
  // Blocking signals keeps setCheckState from firing itemChanged, which would run RowChecked and
  // report a change while the rows are only being rebuilt.
  const QSignalBlocker blocker(ui->lstChain);
  ui->lstChain->clear();
  for (const auto &item : FChain) {
    auto *row = new QListWidgetItem(ItemCaption(*item), ui->lstChain);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(item->GetEnabled() ? Qt::Checked : Qt::Unchecked);
  }
}

void TChainPage::SyncEnabled() {
  // The loop is bounded by both counts, so a list and a chain of different lengths never index
  // past either one.
  for (int i = 0; i < ui->lstChain->count() && i < int(FChain.size()); ++i)
    FChain[size_t(i)]->SetEnabled(ui->lstChain->item(i)->checkState() == Qt::Checked);
}

// A click on a row's box: every item takes its row's state, and the chain counts as changed.
void TChainPage::RowChecked() {
  SyncEnabled();
  // Every item is marked as having changed parameters, not just the one whose box was clicked.
  for (const auto &item : FChain)
    item->SetParamsChanged(true);
  emit Changed();
}

// The selected item swaps places with its neighbour and stays selected, so that pressing the
// button again moves it further.
void TChainPage::Move(int step) {
  const int row = ui->lstChain->currentRow();
  const int other = row + step;
  // With no selection (row -1), or with a move past either end, nothing happens; row 2 with step
  // -1 swaps rows 2 and 1.
  if (row < 0 || other < 0 || other >= int(FChain.size()))
    return;
  std::swap(FChain[size_t(row)], FChain[size_t(other)]);
  ShowChain();
  // ShowChain cleared the list and with it the selection, so the moved row is selected again here.
  ui->lstChain->setCurrentRow(other);
  emit Changed();
}

void TChainPage::ReportError(const QString &message) {
  if (FHost.Questions)
    FHost.Questions->ShowError(Tr("Error"), message);
}

void TChainPage::btnLoadClick() {
  if (!FHost.Questions)
    return;
  const auto chosen = FHost.Questions->PickOpenFile(Tr("Load Image Process Setting"),
                                                    AppFolders().SettingsFolder, ChainFilter());
  if (!chosen)
    return;
  const QString chosenPath = WithChainExtension(*chosen);
  // A watermark finds its chains in the Settings folder: a chain from elsewhere is copied there
  // first, or the watermark naming it would find nothing the next time.
  const QString path = ChainFilePath(chosenPath);
  // Comparing absolute paths tells whether the chosen file already is the Settings-folder copy; a
  // copy that fails or is declined ends the load.
  const bool elsewhere = QFileInfo(chosenPath).absoluteFilePath() != QFileInfo(path).absoluteFilePath();
  if (elsewhere && !CopyIntoSettings(chosenPath, path))
    return;
  TCollectedErrors warnings;
  // Warnings go into a collector and are shown only after the rows are rebuilt.
  LoadChainFile(path, &FChain, &warnings);
  FChainName = path;
  ShowChain();
  if (elsewhere)
    FHost.Questions->ShowInformation(Tr("Load Image Process Setting"),
                                     Tr("The chain was copied into the Settings folder:\n%1").arg(path));
  if (!warnings.Messages().isEmpty())
    ReportError(warnings.Messages().join(QLatin1Char('\n')));
  emit Changed();
}

void TChainPage::btnSaveClick() {
  if (!FHost.Questions)
    return;
  const auto chosen = FHost.Questions->PickSaveFile(Tr("Save Image Process Setting"),
                                                    AppFolders().SettingsFolder, ChainFilter(),
                                                    QStringLiteral("ipa"));
  if (!chosen)
    return;
  const QString path = WithChainExtension(*chosen);
  // Syncing first makes the saved enabled flags match the check boxes.
  SyncEnabled();
  try {
    SaveChain(path, &FChain);
  } catch (const ETessellaError &error) {
    ReportError(Tr("The chain could not be saved.") + QLatin1Char('\n') + ChainFilePath(path) +
                QLatin1Char('\n') + QString::fromUtf8(error.what()));
    return;
  }
  // The remembered name and the message use the Settings-folder form of the path, as the error
  // message above does.
  FChainName = ChainFilePath(path);
  FHost.Questions->ShowInformation(Tr("Save Image Process Setting"),
                                   Tr("The chain was saved as\n%1").arg(FChainName));
}

bool TChainPage::CopyIntoSettings(const QString &source, const QString &target) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) {
    ReportError(Tr("The chain could not be read.") + QLatin1Char('\n') + source + QLatin1Char('\n') +
                file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  QFile existing(target);
  // No question is asked when the target cannot be opened for reading or already holds the same
  // bytes, and an identical file is still rewritten. The caller has already checked that Questions
  // is set.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() != bytes &&
      !FHost.Questions->AskYesNo(Tr("Warning!"),
                                 Tr("Replace the chain \"%1\" in the Settings folder?").arg(target)))
    return false;
  try {
    WriteFileAtomically(target, bytes);
  } catch (const ETessellaError &error) {
    ReportError(Tr("The chain could not be saved.") + QLatin1Char('\n') + target + QLatin1Char('\n') +
                QString::fromUtf8(error.what()));
    return false;
  }
  return true;
}

TImageProcessItem *TChainPage::SelectedItem() const {
  const int row = ui->lstChain->currentRow();
  // Null when nothing is selected or when the row lies past the chain's end.
  return row >= 0 && row < int(FChain.size()) ? FChain[size_t(row)].get() : nullptr;
}

// The selected photo upright, as the batch hands it to the chains; null without one.
IGPImage TChainPage::LoadSelectedPhoto() {
  const QString file = FHost.SelectedFile ? FHost.SelectedFile() : QString();
  if (file.isEmpty())
    return {};
  try {
    return LoadUprightImageFile(file);
  } catch (const ETessellaError &error) {
    ReportError(file + QLatin1Char('\n') + QString::fromUtf8(error.what()));
    // The error is reported here, so callers only test for an empty image.
    return {};
  }
}

// The item's dialog, with a live preview of the selected photo when there is one.
void TChainPage::btnConfigClick() {
  TImageProcessItem *item = SelectedItem();
  if (!item)
    return;
  const IGPImage photo = LoadSelectedPhoto();
  // A preview callback is installed only when there is a photo to preview; without one, the item
  // gets an empty callback.
  item->SetOnPreview(photo ? FHost.PreviewReceiver : TOnPreview());
  item->SetSource(photo);
  item->SetDest({});
  try {
    // Exceptions from the dialog are reported and not rethrown, so the clearing below still runs.
    item->ConfigDialog();
  } catch (const std::exception &error) {
    ReportError(QString::fromUtf8(error.what()));
  }
  item->SetDest({});
  // Clearing the source and the destination leaves the item holding no image once the dialog has
  // closed.
  item->SetSource({});
  if (photo && FHost.Redraw)
    FHost.Redraw();
}

// The item once on the selected photo with its stored values; nothing without a photo.
void TChainPage::btnTestClick() {
  TImageProcessItem *item = SelectedItem();
  if (!item || !FHost.SelectedFile || FHost.SelectedFile().isEmpty())
    return;
  // The test uses the item's stored parameters, and its result arrives later through the result
  // callback set in the constructor.
  if (const IGPImage photo = LoadSelectedPhoto())
    FTestRunner->Request(*item, item->Params(), photo);
}

bool TChainPage::TestBusy() const { return FTestRunner->Busy(); }

} // namespace tessella::app
