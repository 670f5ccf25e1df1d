#pragma once
// The outline of a text in a font the font system does not have.
#include "watermark/text_style.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace tessella {

// The font that stands in for a family the font system does not have.
QFont SubstituteFont(const TTextStyle &style);

// The fallback outline maker for a family the font system does not have: the text on one line
// in a substitute font sized in points at screen resolution; rect receives its measured box.
QPainterPath TextToPath(const QString &text, const TTextStyle &style, const QPointF &origin,
                        QRectF &rect);

} // namespace tessella
