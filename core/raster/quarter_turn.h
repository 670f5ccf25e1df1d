#pragma once
// Turning 32-bit images by quarter turns (with an optional left-right mirror first), either a
// whole image into a new pixel buffer, or band by band as a decoder delivers rows.
#include <QImage>
#include <cstdint>

namespace tessella {

// A left-right mirror (done first) and a number of clockwise quarter turns.
struct TQuarterTurn {
  bool Mirror = false;
  int ClockwiseTurns = 0;

  int Turns() const { return ((ClockwiseTurns % 4) + 4) % 4; }
  bool IsNone() const { return !Mirror && Turns() == 0; }
  // The size of a width x height picture after the turn.
  QSize TurnedSize(int width, int height) const {
    return Turns() % 2 ? QSize(height, width) : QSize(width, height);
  }
};

// Writes rows first .. first + count - 1 of a width x height picture, held in band with
// bandStride pixels from row to row, to their places in target, which has the turned size.
void TurnRowsInto(const uint32_t *band, qsizetype bandStride, int first, int count, int width,
                  int height, TQuarterTurn turn, QImage &target);

// The image turned, in a new pixel buffer with the source's 32-bit format.
QImage TurnImage(const QImage &source, TQuarterTurn turn);

} // namespace tessella
