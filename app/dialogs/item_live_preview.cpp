/*
 * Ties a preview check box to an item. The box is enabled only when the item has both a preview
 * receiver and a source photo. Ticking and selection changes ask the runner for a fresh result.
 */
#include "app/dialogs/item_live_preview.h"

#include "app/dialogs/preview_runner.h"

#include <QCheckBox>

namespace tessella::app {

TItemLivePreview::TItemLivePreview(TImageProcessItem &item, QCheckBox &box,
                                   std::function<TIPAParams()> values,
                                   std::function<void(const QString &)> onError, QObject *parent)
    : QObject(parent), FItem(item), FBox(box), FValues(std::move(values)),
      FRunner(new TPreviewRunner(this)) {
  FBox.setEnabled(Possible());
  connect(&FBox, &QCheckBox::toggled, this, &TItemLivePreview::Toggled);
  // A result that arrives after the box was unticked is thrown away, so it cannot cover the plain
  // photo shown on untick.
  FRunner->SetOnResult([this](const IGPImage &picture, uint32_t tick) {
    if (const TOnPreview receiver = FItem.GetOnPreview(); receiver && FBox.isChecked())
      receiver(picture, tick);
  });
  FRunner->SetOnError(std::move(onError));
}

bool TItemLivePreview::Possible() const { return FItem.GetOnPreview() && FItem.GetSource(); }

bool TItemLivePreview::Busy() const { return FRunner->Busy(); }

void TItemLivePreview::Update() {
  // Asks nothing while unticked or while the item's preview flag is off.
  if (FBox.isChecked() && FItem.GetPreview())
    Request();
}

void TItemLivePreview::Cancel() { FRunner->Cancel(); }

// Ticked: the item's result on the photo; unticked: the photo as it is.
void TItemLivePreview::Toggled(bool checked) {
  FItem.SetPreview(checked);
  if (!Possible())
    return;
  if (checked) {
    Request();
  } else {
    FRunner->Cancel();
    // Tick 0 with the source shows the photo unchanged.
    FItem.GetOnPreview()(FItem.GetSource(), 0);
  }
}

void TItemLivePreview::Request() {
  if (Possible())
    FRunner->Request(FItem, FValues(), FItem.GetSource());
}

} // namespace tessella::app
