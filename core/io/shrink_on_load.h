#pragma once
// Decoding a photo smaller when it is only wanted smaller: a reader may give a reduced picture
// that still covers the size a resize rule will make of it, for a fraction of the time and
// memory of the full decode.
#include "core/raster/resize_rule.h"

#include <QSize>
#include <optional>

namespace tessella {

// The size a reduced picture must still cover for an upright picture of the given size: the
// rule's size when that is at most half the picture on both sides; nothing otherwise, when the
// full picture is decoded (a mild reduction keeps every detail of the photo for the resize).
std::optional<QSize> ShrinkTarget(QSize upright, const TResizeRule &rule);

// Whether a picture of the given size covers the target on both sides.
bool CoversSize(QSize size, QSize target);

// Whether a stored preview or thumbnail shows the whole picture: the same aspect within 1 %,
// and the same way round.
bool SameAspect(QSize a, QSize b);

} // namespace tessella
