#include "processing/frames/frame_pieces.h"

#include "core/base/translate.h"
#include "processing/frames/frame_error.h"

namespace tessella {

// Checks every piece size against the skin before any position is written, then places the corners
// in the skin's corners and each edge next to the corner before it.
void PlaceFramePieces(TScalableFrameInfo &info, const QString &fileName) {
  const int sw = info.Image->Width();
  const int sh = info.Image->Height();
  for (auto field : kFramePieceFields) {
    const TIntRect &piece = info.*field;
    if (piece.Width < 0 || piece.Height < 0 || piece.Width > sw || piece.Height > sh)
      RaiseDamagedFrameFile(fileName, Tr("a frame piece does not fit its skin picture"));
  }
  info.Rect_TL.X = 0;
  info.Rect_TL.Y = 0;
  info.Rect_TM.X = info.Rect_TL.Width;
  info.Rect_TM.Y = 0;
  // Right-hand pieces are measured back from the skin's width: a 100-wide skin with a 20-wide
  // top-right piece puts it at X 80.
  info.Rect_TR.X = sw - info.Rect_TR.Width;
  info.Rect_TR.Y = 0;
  info.Rect_ML.X = 0;
  info.Rect_ML.Y = info.Rect_TL.Height;
  info.Rect_MR.X = sw - info.Rect_MR.Width;
  info.Rect_MR.Y = info.Rect_TR.Height;
  info.Rect_BL.X = 0;
  info.Rect_BL.Y = sh - info.Rect_BL.Height;
  info.Rect_BM.X = info.Rect_BL.Width;
  info.Rect_BM.Y = sh - info.Rect_BM.Height;
  info.Rect_BR.X = sw - info.Rect_BR.Width;
  info.Rect_BR.Y = sh - info.Rect_BR.Height;
}

} // namespace tessella
