#pragma once
// Styled text: a text and a TTextStyle become a new 32-bit ARGB bitmap just large enough for
// the text and its effects (background box, fake shadow, gradient fill, outline or glow,
// perspective warp). The text is drawn as a filled outline path so that every effect shares
// one shape.
#include "core/raster/gp_image.h"
#include "watermark/text_style.h"


namespace tessella {

// Renders a non-empty text. Raises EGPError when the platform fails to draw.
IGPImage RenderStyledText(const QString &text, const TTextStyle &style);

} // namespace tessella
