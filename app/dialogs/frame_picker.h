#pragma once
// The frame picker of the Scalable Frame item: a thumbnail of every frame file under the
// Scalable frames folder (subfolders included), filled one by one by a background scan while
// the progress bar advances. The scan belongs to this picker alone and stops before its next
// file when the picker closes; the entries already shown stay. A file that frames nothing is
// left out without leaving a gap, so every row can be picked. With Preview ticked, the chosen
// frame is shown around the selected photo, computed in the background.
#include "processing/dialog_host.h"
#include "processing/frames/frame_scan.h"
#include "processing/process_item.h"

#include <QDialog>
#include <memory>

class QListWidget;

namespace Ui {
class TFrameListDlg;
}

namespace tessella::app {

class IUserQuestions;
class TItemLivePreview;

class TFrameListDlg : public QDialog, public IFrameDialog {
  Q_OBJECT
public:
  TFrameListDlg(TImageProcessFrameScalable &item, IUserQuestions &questions, QWidget *parent);
  // Stops the scan and waits for the file it is framing.
  ~TFrameListDlg() override;

  // IFrameDialog
  bool ShowModal() override;
  void SetCaption(const QString &caption) override;
  bool PreviewChecked() const override;
  void SetFrameName(const QString &name) override { FFrameName = name; }
  QString FrameName() const override { return FFrameName; }
  void SetFrameRoot(const QString &folder) override { FFrameRoot = folder; }
  void SetFrameExts(const QString &masks) override { FFrameExts = masks; }
  int SelectedIndex() const override;
  std::optional<QString> EntryPath(int index) const override;

  QListWidget *List() const;
  // True once the scan has ended (finished, or stopped by closing).
  bool ScanEnded() const { return FScanEnded; }
  bool PreviewBusy() const;

  void done(int result) override;

signals:
  void EntryAdded(int index);
  void ScanFinished();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void RefreshFrameList();
  void AddEntry(const TFrameItem &entry);
  void ShowProgress(int done, int total);
  TIPAParams PreviewValues();

  Ui::TFrameListDlg *ui;
  TImageProcessFrameScalable &FItem;
  IUserQuestions &FQuestions;
  TItemLivePreview *FPreview;
  std::unique_ptr<TFrameScan> FScan;
  QString FFrameRoot, FFrameExts, FFrameName;
  bool FScanEnded = false;
};

} // namespace tessella::app
