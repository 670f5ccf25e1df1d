#pragma once
// Styled text: a text and a TTextStyle become a new 32-bit ARGB bitmap just large enough for
// the text and its effects (background box, fake shadow, gradient fill, outline or glow,
// perspective warp). The text is drawn as a filled outline path so that every effect shares
// one shape.
#include "core/gp_image.h"
#include "watermark/text_style.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace tessella {

// Renders a non-empty text. Raises EGPError when the platform fails to draw.
IGPImage RenderStyledText(const QString &text, const TTextStyle &style);

// The fallback outline maker for a family the font system does not have: the text on one line
// in a substitute font sized in points at screen resolution; rect receives its measured box.
QPainterPath TextToPath(const QString &text, const TTextStyle &style, const QPointF &origin,
                        QRectF &rect);

} // namespace tessella
