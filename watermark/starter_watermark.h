#pragma once
// The watermark `tessella-cli watermark new` starts with. The model's new-element values draw
// nothing (elements off, the text empty and fading out, a font most systems lack), which suits
// the window, where the user sets them at once; a watermark made by a script must show as it
// stands: enabled elements, a white text at full strength with a thin black outline, in a font
// the system has, smoothed.
#include "watermark/watermark_item.h"

namespace tessella {

// The family starter texts are set in: DejaVu Sans when the system has it (the project installs
// it), else the system's default family.
QString StarterFontFamily();

// Fills item with the values of an empty .wmt file, then appends the given numbers of visible
// text elements and enabled image elements (the latter draw once their picture is set).
void MakeStarterWatermark(TWaterMarkItem &item, const QString &name, int texts, int images);

} // namespace tessella
