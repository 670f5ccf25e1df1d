#pragma once
// Sizes relative to the photo, turned into pixels for one photo: the scale that makes an element
// the chosen share of the edge wide, its margins and tile offsets, and the font size that renders
// a text about that wide (so that it stays crisp instead of being resampled far).
#include "watermark/text_style.h"
#include "watermark/watermark_item.h"

#include <QSize>

namespace tessella {

// The edge of the photo a unit measures in percent of, in pixels; 0 for pixels.
double UnitEdge(TSizeUnit unit, QSize photo);

// The width the element takes on this photo, in pixels; 0 in pixel mode or without a RelSize.
double RelativeWidth(const TWaterMarkPlacement &p, QSize photo);

// The placement in pixels on this photo of an element whose own width is elementWidth: margins
// and offsets from their percentages, Scale multiplied so that the element is RelativeWidth wide.
// In pixel mode, the placement as it is.
TWaterMarkPlacement PixelPlacement(const TWaterMarkPlacement &p, QSize photo, double elementWidth);

// The style at the font size that renders the text about targetWidth wide, given its width at
// the style's own size; outline and shadow widths grow with the font.
TTextStyle StyleForWidth(const TTextStyle &style, double renderedWidth, double targetWidth);

} // namespace tessella
