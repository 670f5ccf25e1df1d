#pragma once
// The live preview of an item's dialog: while the dialog's Preview box is ticked, each update
// runs a copy of the item, with the values the dialog shows, on the selected photo in the
// background and hands the picture to the item's preview receiver; unticking shows the photo as
// it is. Without a receiver or a photo there is nothing to preview.
#include "processing/process_item.h"

#include <QObject>
#include <functional>

class QCheckBox;

namespace tessella::app {

class TPreviewRunner;

class TItemLivePreview : public QObject {
public:
  // values gives the parameters the dialog shows; onError tells the user an item's error.
  TItemLivePreview(TImageProcessItem &item, QCheckBox &box, std::function<TIPAParams()> values,
                   std::function<void(const QString &)> onError, QObject *parent);

  bool Possible() const;
  // True while a preview is being computed or waits to be.
  bool Busy() const;
  // A preview of the current values, when the box is ticked.
  void Update();
  // Drops every preview on its way (the dialog closes).
  void Cancel();

private:
  void Toggled(bool checked);
  void Request();
  TImageProcessItem &FItem;
  QCheckBox &FBox;
  std::function<TIPAParams()> FValues;
  TPreviewRunner *FRunner;
};

} // namespace tessella::app
