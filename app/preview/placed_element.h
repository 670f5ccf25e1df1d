#pragma once
// Where the preview drew a watermark element: what the preview renders and what the view
// picks elements up by.
#include <QRectF>

namespace tessella::app {

struct TPlacedElement {
  bool Text = false; // a text element, else an image element
  int Index = -1;    // in its kind's list
  QRectF Box;        // on the picture, before its turn about the box's centre; empty when tiled
  double Angle = 0;
  bool Tiled = false; // a tiled pattern covers the whole picture
};

} // namespace tessella::app
