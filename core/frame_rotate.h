#pragma once
// Turning a 32-bit frame by quarter turns (with an optional left-right mirror first) into a new
// frame from the frame pool, so that upright turns of large photos reuse huge-page buffers.
#include <QImage>

namespace tessella {

// The image mirrored left to right when mirror is set, then turned clockwise by
// clockwiseTurns quarter turns. The result has the source's 32-bit format.
QImage TurnFrame(const QImage &source, bool mirror, int clockwiseTurns);

} // namespace tessella
