/*
 * Turns a text element into the renderer's style by implicit conversion.
 */
#include "watermark/text_style.h"

#include "watermark/watermark_item.h"

namespace tessella {

TTextStyle TTextStyle::FromElement(const TWaterMarkText &element) { return element; }

} // namespace tessella
