#pragma once
// A chain page: the items of one processing chain as a check list (checked items run), in
// chain order, with buttons to reorder them, to load and save the chain as an ".ipa" file in
// the Settings folder, to set the selected item's parameters with a live preview of the
// selected photo, and to test the item once on that photo. The window has three: pre-process,
// effects and post-process; each names its controls after its chain.
#include "processing/process_chain.h"

#include <QWidget>
#include <functional>

class QListWidget;

namespace Ui {
class TChainPage;
}

namespace tessella::app {

class IUserQuestions;
class TPreviewRunner;

// What a page needs of the window around it.
struct TChainPageHost {
  IUserQuestions *Questions = nullptr;
  // The photo selected in the file list, or empty.
  std::function<QString()> SelectedFile;
  // Shows an item's result (or the unprocessed photo, tick 0) in the sample view.
  TOnPreview PreviewReceiver;
  // Draws the sample view again after an item's parameters were set.
  std::function<void()> Redraw;
};

class TChainPage : public QWidget {
  Q_OBJECT
public:
  // pageName names the page ("tbcImagePreProcess"), stem its list ("lst" + stem) and buttons
  // ("btn" + stem + "MoveUp" ...).
  TChainPage(const QString &pageName, const QString &stem, QWidget *parent = nullptr);
  ~TChainPage() override;

  void SetHost(TChainPageHost host) { FHost = std::move(host); }

  TProcessChain &Chain() { return FChain; }
  // The path the chain was last loaded from or saved to; empty at start.
  QString ChainName() const { return FChainName; }
  void SetChainName(const QString &name) { FChainName = name; }

  // Refills the rows from the chain: names and checks from the items' enabled flags.
  void ShowChain();
  // Gives every item the enabled flag of its row, without marking the chain changed.
  void SyncEnabled();
  QListWidget *List() const;

  // The buttons' actions.
  void btnLoadClick();
  void btnSaveClick();
  void btnConfigClick();
  void btnTestClick();
  // True while a test run is being computed.
  bool TestBusy() const;

signals:
  void Changed();

private:
  void RowChecked();
  void Move(int step);
  TImageProcessItem *SelectedItem() const;
  IGPImage LoadSelectedPhoto();
  void ReportError(const QString &message);
  // Copies a chain file into the Settings folder, asking before replacing a different one there.
  bool CopyIntoSettings(const QString &source, const QString &target);

  Ui::TChainPage *ui;
  TProcessChain FChain;
  QString FChainName;
  TChainPageHost FHost;
  TPreviewRunner *FTestRunner;
};

} // namespace tessella::app
