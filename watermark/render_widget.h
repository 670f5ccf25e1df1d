#pragma once
// Drawing a parsed widget: barcodes draw, every other type gives no image.
#include "core/raster/gp_image.h"
#include "watermark/text_style.h"
#include "watermark/widget_markup.h"

namespace tessella {

// The widget's image, or null for types that do not draw, unknown symbologies and barcode
// errors (which are not reported).
IGPImage RenderWidget(const TWidget &widget, const TTextStyle &style);

} // namespace tessella
