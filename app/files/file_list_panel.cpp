#include "app/files/file_list_panel.h"

#include "app/shell/app_icons.h"
#include "core/config/folders.h"
#include "core/config/scan_folder.h"
#include "ui_file_list_panel.h"

#include <QFileInfo>
#include <QSet>

namespace tessella::app {

TFileListPanel::TFileListPanel(QWidget *parent) : QWidget(parent), ui(new Ui::TFileListPanel) {
  ui->setupUi(this);
  ui->lvImage->setColumnWidth(0, 168);
  ui->lvImage->setColumnWidth(1, 512);
  ui->btnBrowserFolder->setIcon(AppIcon(TGlyph::Folder));
  ui->btnAddAllImage->setIcon(AppIcon(TGlyph::Add));
  ui->btnAddAllImage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ui->btnAddImage->setIcon(AppIcon(TGlyph::Open));
  ui->btnSingle->setIcon(AppIcon(TGlyph::Run));
  ui->btnBatching->setIcon(AppIcon(TGlyph::RunAll));
  // Choosing folders and files comes with the file list.
  for (QWidget *button : {ui->btnBrowserFolder, ui->btnAddImage})
    button->setEnabled(false);
  connect(ui->btnSingle, &QToolButton::clicked, this, &TFileListPanel::SingleClicked);
  connect(ui->btnBatching, &QToolButton::clicked, this, &TFileListPanel::BatchClicked);
  connect(ui->btnAddAllImage, &QToolButton::clicked, this, &TFileListPanel::AddAllOfFolder);
  connect(ui->lvImage, &QTreeWidget::itemSelectionChanged, this, &TFileListPanel::SelectionChanged);
}

TFileListPanel::~TFileListPanel() { delete ui; }

QString TFileListPanel::Folder() const { return ui->edPath->text(); }

void TFileListPanel::SetFolder(const QString &folder) { ui->edPath->setText(folder); }

QTreeWidget *TFileListPanel::List() const { return ui->lvImage; }

int TFileListPanel::AddFiles(const QStringList &paths) {
  QSet<QString> listed;
  for (const QString &file : Files())
    listed.insert(file.toLower());
  int added = 0;
  for (const QString &given : paths) {
    const QString path = QFileInfo(given).absoluteFilePath();
    if (listed.contains(path.toLower()) || !QFileInfo(path).isFile())
      continue;
    listed.insert(path.toLower());
    new QTreeWidgetItem(ui->lvImage, {QFileInfo(path).fileName(), path});
    ++added;
  }
  return added;
}

void TFileListPanel::Clear() { ui->lvImage->clear(); }

QStringList TFileListPanel::Files() const {
  QStringList files;
  for (int i = 0; i < ui->lvImage->topLevelItemCount(); ++i)
    files << ui->lvImage->topLevelItem(i)->text(1);
  return files;
}

QString TFileListPanel::SelectedFile() const {
  const QTreeWidgetItem *item = ui->lvImage->currentItem();
  return item && item->isSelected() ? item->text(1) : QString();
}

void TFileListPanel::SelectFirst() {
  if (QTreeWidgetItem *first = ui->lvImage->topLevelItem(0))
    ui->lvImage->setCurrentItem(first);
}

void TFileListPanel::AddAllOfFolder() {
  QStringList found;
  ScanFolder(Folder(), kImageFilter, found, ui->chkRecursion->isChecked());
  AddFiles(found);
}

} // namespace tessella::app
