#pragma once
// The "Options" and "Position" blocks: what the current element is (enabled, tiled, effected),
// its opacity, angle and scale, its anchor among nine places or at random, and its size, margins
// and tile offsets in pixels or in percent of the photo.
#include "watermark/watermark_item.h"

#include <QWidget>
#include <array>

class QAbstractButton;

namespace Ui {
class TPlacementPanel;
}

namespace tessella::app {

class TPlacementPanel : public QWidget {
  Q_OBJECT
public:
  explicit TPlacementPanel(QWidget *parent = nullptr);
  ~TPlacementPanel() override;

  // The controls' values; margins and offsets that are not numbers read as 0. The margin edits
  // show pixels or percentages by the unit; the other kind keeps what was last shown.
  TWaterMarkPlacement Placement() const;
  // Shows the values; the anchor buttons change only when the anchor differs.
  void ShowPlacement(const TWaterMarkPlacement &placement);

  // The anchor of the buttons: random when btnPosRandom is down, else the first anchor button
  // down, else the centre.
  TPosType GetPosType() const;
  void SetPosType(TPosType anchor);

signals:
  // A control changed by the user.
  void Changed();
  void RedrawClicked();

private:
  void AnchorClicked(int index);
  void RandomClicked();
  void ShowArrows();
  void UnitChosen();
  void ShowMargins();
  Ui::TPlacementPanel *ui;
  TWaterMarkPlacement FShown; // the margins of the unit not in the edits
  std::array<QAbstractButton *, 9> FAnchors{};
};

} // namespace tessella::app
