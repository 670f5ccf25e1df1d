#pragma once
// A chain page: the items of one processing chain as a check list (checked items run), in
// chain order, with buttons to reorder them. The window has three: pre-process, effects and
// post-process; each names its controls after its chain.
#include "processing/process_chain.h"

#include <QWidget>

class QListWidget;

namespace Ui {
class TChainPage;
}

namespace tessella::app {

class TChainPage : public QWidget {
  Q_OBJECT
public:
  // pageName names the page ("tbcImagePreProcess"), stem its list ("lst" + stem) and buttons
  // ("btn" + stem + "MoveUp" ...).
  TChainPage(const QString &pageName, const QString &stem, QWidget *parent = nullptr);
  ~TChainPage() override;

  TProcessChain &Chain() { return FChain; }
  // The path the chain was last loaded from or saved to; empty at start.
  QString ChainName() const { return FChainName; }
  void SetChainName(const QString &name) { FChainName = name; }

  // Refills the rows from the chain: names and checks from the items' enabled flags.
  void ShowChain();
  // Gives every item the enabled flag of its row, without marking the chain changed.
  void SyncEnabled();
  QListWidget *List() const;

signals:
  void Changed();

private:
  void RowChecked();
  void Move(int step);
  Ui::TChainPage *ui;
  TProcessChain FChain;
  QString FChainName;
};

} // namespace tessella::app
