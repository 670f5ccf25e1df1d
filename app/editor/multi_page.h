#pragma once
// The multi-watermark page: the saved watermarks as a check list (checked ones are drawn
// together) that the user orders with Move Up and Move Down.
#include "watermark/watermark_item.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TMultiPage;
}

namespace tessella::app {

using TSavedWatermarkList = std::vector<std::unique_ptr<TWaterMarkItem>>;

class TMultiPage : public QWidget {
  Q_OBJECT
public:
  // The page shows and edits the list it is given; the list outlives the page.
  explicit TMultiPage(TSavedWatermarkList &saved, QWidget *parent = nullptr);
  ~TMultiPage() override;

  // Refills the check list from the saved list: every row shows its watermark's caption and
  // enabled state.
  void ShowList();
  void MoveUp();
  void MoveDown();

signals:
  void Changed();

private:
  void RowChecked(int row);
  void Swap(int row, int other);
  Ui::TMultiPage *ui;
  TSavedWatermarkList &FSaved;
};

} // namespace tessella::app
