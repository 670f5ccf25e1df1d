/*
 * Opening the picker starts a scan whose callbacks run on the scan's thread and are queued back
 * here to add rows and advance the bar. Closing asks the scan to stop, and destruction ends it
 * before the widgets go. Each row keeps its frame file's path under a private role. EntryPath
 * reads that path, and PreviewValues writes it into the item's Frame parameter and into the frame
 * name.
 */
#include "app/dialogs/frame_picker.h"

#include "app/dialogs/item_live_preview.h"
#include "app/shell/prepare_form.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/path_case.h"
#include "processing/frames/frame_items.h"
#include "ui_frame_picker.h"

#include <QPixmap>

namespace tessella::app {

namespace {

// Each row's file path is stored under this role, apart from its display text and tooltip.
constexpr int kPathRole = Qt::UserRole + 1;

} // namespace

TFrameListDlg::TFrameListDlg(TImageProcessFrameScalable &item, IUserQuestions &questions,
                             QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrameListDlg), FItem(item), FQuestions(questions),
      FPreview(nullptr) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  PrepareForm(this);
  // The preview pulls its values through PreviewValues, so selecting a row both previews that
  // frame and makes it the frame name; preview errors reach the user as an error box.
  FPreview = new TItemLivePreview(
      item, *ui->chkPreview, [this] { return PreviewValues(); },
      [this](const QString &message) { FQuestions.ShowError(Tr("Error"), message); }, this);
  // Range 0..1 with value 0 until the scan reports its first total.
  ui->pbarLoad->setRange(0, 1);
  connect(ui->lvFrame, &QListWidget::itemSelectionChanged, FPreview, &TItemLivePreview::Update);
  connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrameListDlg::~TFrameListDlg() {
  // The scan reports to this window until it has ended: end it while the window still exists.
  FScan.reset();
  delete ui;
}

bool TFrameListDlg::ShowModal() {
  // ShowModal returns once the dialog has closed; a preview still computing is cancelled before
  // the result is read.
  FQuestions.ShowModal(*this);
  FPreview->Cancel();
  return result() == QDialog::Accepted;
}

void TFrameListDlg::SetCaption(const QString &caption) { setWindowTitle(caption); }

bool TFrameListDlg::PreviewChecked() const { return ui->chkPreview->isChecked(); }

int TFrameListDlg::SelectedIndex() const {
  const QList<QListWidgetItem *> selected = ui->lvFrame->selectedItems();
  // Only the first selected row counts; with none, -1, for which EntryPath gives nothing.
  return selected.isEmpty() ? -1 : ui->lvFrame->row(selected.first());
}

std::optional<QString> TFrameListDlg::EntryPath(int index) const {
  const QListWidgetItem *entry = ui->lvFrame->item(index);
  if (!entry)
    return std::nullopt;
  return entry->data(kPathRole).toString();
}

QListWidget *TFrameListDlg::List() const { return ui->lvFrame; }

bool TFrameListDlg::PreviewBusy() const { return FPreview->Busy(); }

void TFrameListDlg::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Only the first show starts a scan; later shows keep the rows already listed.
  if (!FScan)
    RefreshFrameList();
}

// Closing asks the scan to stop before its next file.
void TFrameListDlg::done(int result) {
  if (FScan)
    FScan->Stop();
  QDialog::done(result);
}

// The scan reports on its own thread; each report is handed to this window's thread.
void TFrameListDlg::RefreshFrameList() {
  ui->lvFrame->clear();
  FScanEnded = false;
  TFrameScanCallbacks callbacks;
  // The callback's second argument is unused; a row's index is its place in the list.
  callbacks.OnEntry = [this](const TFrameItem &entry, int) {
    QMetaObject::invokeMethod(this, [this, entry] { AddEntry(entry); }, Qt::QueuedConnection);
  };
  callbacks.OnProgress = [this](int done, int total) {
    QMetaObject::invokeMethod(this, [this, done, total] { ShowProgress(done, total); },
                              Qt::QueuedConnection);
  };
  callbacks.OnFinished = [this](int) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          FScanEnded = true;
          emit ScanFinished();
        },
        Qt::QueuedConnection);
  };
  // The user's own frames (an installed copy) come first, then the bundled ones.
  FScan = std::make_unique<TFrameScan>(WithUserResources(FFrameRoot), FFrameExts, std::move(callbacks));
  FScan->Start();
}

void TFrameListDlg::AddEntry(const TFrameItem &entry) {
  auto *row = new QListWidgetItem(QIcon(QPixmap::fromImage(entry.Thumbnail->Pixels())), entry.Name);
  row->setData(kPathRole, entry.Path);
  row->setToolTip(entry.Path);
  // Rows are appended in arrival order, so the index EntryAdded sends below is this row's.
  ui->lvFrame->addItem(row);
  // The frame the item holds is shown chosen, without previewing it again.
  if (!FFrameName.isEmpty() && SelectedIndex() < 0 &&
      RelativeFrameName(entry.Path, WithUserResources(FFrameRoot))
              .compare(RelativeFrameName(FFrameName, WithUserResources(FFrameRoot)), kPathCase) == 0) {
    // Preselection happens only while no row is selected, so at most one row is preselected. Both
    // paths go through RelativeFrameName against the same root and are compared under kPathCase.
    // The blocker keeps itemSelectionChanged from reaching the preview, so it starts no preview
    // and leaves FFrameName as it is.
    const QSignalBlocker blocker(ui->lvFrame);
    ui->lvFrame->setCurrentItem(row);
  }
  emit EntryAdded(ui->lvFrame->count() - 1);
}

void TFrameListDlg::ShowProgress(int done, int total) {
  // A total of 0 would give 0..0, which Qt shows as a busy bar; with the max, total 0 and done 0
  // give an empty bar of 0..1.
  ui->pbarLoad->setRange(0, std::max(total, 1));
  ui->pbarLoad->setValue(done);
}

// The item's values with the selected frame, which becomes the frame name.
TIPAParams TFrameListDlg::PreviewValues() {
  TIPAParams params = FItem.Params();
  // With no row selected, SelectedIndex is -1 and EntryPath gives nothing, so the item's values go
  // out unchanged and FFrameName stays.
  if (const std::optional<QString> path = EntryPath(SelectedIndex())) {
    FFrameName = *path;
    // Every parameter named Frame gets the path.
    for (TIPAParamItem &param : params)
      if (param.Name == QLatin1String("Frame"))
        param.Value = *path;
  }
  return params;
}

} // namespace tessella::app
