#pragma once
// Widget markup in a watermark text: one <widget> element that draws a barcode instead of the
// text, for example <widget type="barcode" encode="EAN13" width="300" height="150"
// labeled="true" framesize="5">9501101530003</widget>; a QR code may add ecc="L", "M", "Q" or "H".
#include "watermark/text_style.h"

#include <QString>

namespace tessella {

struct TWidget {
  bool Process = false; // not used
  QString Data;
  TTextStyle Style; // not used; the element's style is passed separately
  QString Widget;
  QString Encode;
  int Width = 150, Height = 150;
  bool Labeled = false;
  int FrameSize = 0;
  QString Ecc; // a QR code's error-correction level as written; empty for the default
};

// True when the text is widget markup (exactly one widget element with content), with the
// widget filled; false leaves the widget as it was. Raises ETessellaError for markup that is not
// well-formed XML and for a "labeled" value that is not Boolean text. No DTD is accepted and no
// entity is ever loaded.
bool ParseWidget(const QString &text, TWidget &widget);

} // namespace tessella
