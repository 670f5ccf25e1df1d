/*
 * Drives the file list from the panel's buttons, menu, folder edit and drops, and hands every
 * change to TFileListModel, whose reset after each change the panel passes on as ListChanged. The
 * folder edit is the shared base: Add All scans it, the file dialogs start there, and list import
 * and export use filelist.txt inside it. kMenu builds one menu that serves both as the drop-down
 * of Add All and as the list's context menu.
 */
#include "app/files/file_list_panel.h"

#include "app/files/file_list_model.h"
#include "app/shell/app_icons.h"
#include "app/shell/picture_filter.h"
#include "app/shell/user_questions.h"
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/scan_folder.h"
#include "ui_file_list_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace tessella::app {

namespace {

// The entries of the file-list menu: the drop-down of "Add All" and the list's context menu.
struct TMenuEntry {
  const char *Name;
  const char *Caption;
  const char *Hint;
  void (TFileListPanel::*Operation)();
};

// Menu order is array order; each Name becomes an object name, a null Hint sets no tooltip, and
// Operation is the slot run on trigger.
constexpr TMenuEntry kMenu[] = {
    {"miBrowseFolder", TrNoop("Browse Folder"), TrNoop("Get images directory."), &TFileListPanel::BrowseFolder},
    {"miAddAll", TrNoop("Add All"), TrNoop("Add all images in directory last setting."), &TFileListPanel::AddAll},
    {"miAddFile", TrNoop("Add File"), TrNoop("Manual select images to adding."), &TFileListPanel::AddFiles},
    {"miDelete", TrNoop("Delete"), TrNoop("Remove selected file from list."), &TFileListPanel::DeleteSelected},
    {"miClear", TrNoop("Clear"), TrNoop("Remove all files from list."), &TFileListPanel::ClearList},
    {"miImportList", TrNoop("Import List"), nullptr, &TFileListPanel::ImportList},
    {"miExportList", TrNoop("Export List"), nullptr, &TFileListPanel::ExportList},
};

// Only the file name is matched against kImageFilter, so folder names in the path do not count.
bool TakenByImageFilter(const QString &path) { return FilterTakes(QFileInfo(path).fileName(), kImageFilter); }

} // namespace

TFileListPanel::TFileListPanel(IUserQuestions &questions, QWidget *parent)
    : QWidget(parent), ui(new Ui::TFileListPanel), FQuestions(questions),
      FModel(new TFileListModel(this)), FMenu(new QMenu(this)) {
  ui->setupUi(this);
  // setModel creates the selection model, so the connection to it below has to come after this
  // line.
  ui->lvImage->setModel(FModel);
  ui->lvImage->setIconSize(QSize(32, 32));
  ui->lvImage->header()->resizeSection(0, 168);
  ui->lvImage->header()->resizeSection(1, 512);
  ui->btnBrowserFolder->setIcon(AppIcon(TGlyph::Folder));
  ui->btnAddAllImage->setIcon(AppIcon(TGlyph::Add));
  ui->btnAddAllImage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ui->btnAddImage->setIcon(AppIcon(TGlyph::Open));
  ui->btnSingle->setIcon(AppIcon(TGlyph::Run));
  ui->btnBatching->setIcon(AppIcon(TGlyph::RunAll));
  BuildMenu();
  ui->btnAddAllImage->setMenu(FMenu);
  ui->edPath->installEventFilter(this);
  connect(ui->btnBrowserFolder, &QToolButton::clicked, this, &TFileListPanel::BrowseFolder);
  connect(ui->btnAddAllImage, &QToolButton::clicked, this, &TFileListPanel::AddAll);
  connect(ui->btnAddImage, &QToolButton::clicked, this, &TFileListPanel::AddFiles);
  connect(ui->btnSingle, &QToolButton::clicked, this, &TFileListPanel::SingleClicked);
  connect(ui->btnBatching, &QToolButton::clicked, this, &TFileListPanel::BatchClicked);
  connect(ui->lvImage, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { FMenu->popup(ui->lvImage->viewport()->mapToGlobal(at)); });
  connect(ui->lvImage->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TFileListPanel::SelectionChanged);
  // Every model change is a reset, so this fires after each add, removal, clear or import, even
  // one that adds nothing.
  connect(FModel, &QAbstractItemModel::modelReset, this, &TFileListPanel::ListChanged);
}

TFileListPanel::~TFileListPanel() { delete ui; }

void TFileListPanel::BuildMenu() {
  FMenu->setObjectName(QStringLiteral("pmImageAction"));
  for (const TMenuEntry &entry : kMenu) {
    QAction *action = FMenu->addAction(QLatin1String(entry.Caption));
    action->setObjectName(QLatin1String(entry.Name));
    if (entry.Hint)
      action->setToolTip(QLatin1String(entry.Hint));
    connect(action, &QAction::triggered, this, entry.Operation);
  }
}

// A double click on the folder edit picks the folder.
bool TFileListPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ui->edPath && event->type() == QEvent::MouseButtonDblClick) {
    BrowseFolder();
    // Consuming the double click keeps the edit from also handling it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString TFileListPanel::Folder() const { return ui->edPath->text(); }

void TFileListPanel::SetFolder(const QString &folder) { ui->edPath->setText(folder); }

QTreeView *TFileListPanel::List() const { return ui->lvImage; }

QStringList TFileListPanel::Files() const { return FModel->List().Paths(); }

QString TFileListPanel::SelectedFile() const {
  QModelIndexList rows = ui->lvImage->selectionModel()->selectedRows();
  if (rows.isEmpty())
    return {};
  // Selected rows come in selection order; sorting returns the topmost row whatever order they
  // were clicked in. No selection gives an empty string.
  std::sort(rows.begin(), rows.end());
  return FModel->List()[rows.front().row()].Path;
}

void TFileListPanel::SelectFirst() {
  if (FModel->rowCount() > 0)
    ui->lvImage->setCurrentIndex(FModel->index(0, 0));
}

void TFileListPanel::BrowseFolder() {
  // A cancelled dialog leaves the folder as it was; a picked folder is shown with the platform's
  // separators.
  if (const auto folder = FQuestions.PickFolder(Tr("Select Image Searching Folder..."), Folder()))
    SetFolder(QDir::toNativeSeparators(*folder));
}

// The list becomes the folder's photos, in scan order.
void TFileListPanel::AddAll() {
  if (!QFileInfo(Folder()).isDir()) {
    // A mistyped or vanished folder would otherwise empty the list without a word.
    FQuestions.ShowError(Tr("Error"), Tr("The folder \"%1\" does not exist.").arg(Folder()));
    return;
  }
  QStringList found;
  // chkRecursion decides whether sub-folders are scanned; the result replaces the list rather than
  // adding to it.
  ScanFolder(Folder(), kImageFilter, found, ui->chkRecursion->isChecked());
  FModel->ReplaceWith(found);
}

void TFileListPanel::AddFiles() {
  const QStringList chosen = FQuestions.PickOpenFiles(Tr("Add File"), Folder(), PictureFilter());
  // A cancelled dialog returns no files and leaves the list and its view untouched.
  if (!chosen.isEmpty())
    FModel->Append(chosen);
}

int TFileListPanel::AddPaths(const QStringList &paths) { return FModel->Append(paths); }

void TFileListPanel::DeleteSelected() {
  QList<int> rows;
  // Rows are passed in selection order, unsorted; an empty selection sends no reset.
  for (const QModelIndex &row : ui->lvImage->selectionModel()->selectedRows())
    rows << row.row();
  if (!rows.isEmpty())
    FModel->Remove(rows);
}

void TFileListPanel::ClearList() { FModel->Clear(); }

// Import and export share this path, so both follow whatever folder the edit shows.
QString TFileListPanel::ListFile() const { return JoinPath(Folder(), QStringLiteral("filelist.txt")); }

void TFileListPanel::ExportList() {
  // Only ETessellaError is caught and shown; any other exception still leaves the method.
  try {
    FModel->List().ExportTo(ListFile());
  } catch (const ETessellaError &error) {
    FQuestions.ShowError(Tr("Error"), QString::fromUtf8(error.what()));
  }
}

void TFileListPanel::ImportList() {
  try {
    // Import reads into a copy, so a file that fails leaves the list as it was; the count of added
    // entries is dropped here.
    FModel->Import(ListFile());
  } catch (const ETessellaError &error) {
    FQuestions.ShowError(Tr("Error"), QString::fromUtf8(error.what()));
  }
}

void TFileListPanel::DropPaths(const QStringList &paths) {
  QStringList files;
  for (const QString &path : paths) {
    // Folders are scanned whatever chkRecursion says; files must pass the image filter, and
    // anything else is skipped silently.
    if (QFileInfo(path).isDir())
      ScanFolder(path, kImageFilter, files, true); // dropped folders always with sub-folders
    else if (TakenByImageFilter(path))
      files << path;
  }
  // Appends even when nothing was taken, so a drop of only non-images still resets the view and
  // emits ListChanged.
  FModel->Append(files);
}

} // namespace tessella::app
