#pragma once
// Dragging an element in the preview: where it lands, said in the element's own terms. The
// anchor nearest to where it lands (by the thirds of the picture) is kept, and the margins
// become what puts the element there, in pixels or in percent of the element's edge, so the
// batch draws it exactly where it was dropped. A tiled pattern keeps its anchor and moves
// with the pointer.
#include "app/preview/placed_element.h"
#include "watermark/watermark_item.h"

#include <QPointF>
#include <QSize>
#include <QString>

namespace tessella::app {

// The element's placement after a move by `moved` picture pixels from where the preview shows
// it; only the anchor and the margins of the element's unit change.
TWaterMarkPlacement DraggedPlacement(const TWaterMarkPlacement &placement, const TPlacedElement &placed,
                                     QPointF moved, QSize picture);

// The anchor and the margins, as shown beside the pointer while dragging.
QString PlacementText(const TWaterMarkPlacement &placement);

} // namespace tessella::app
