#pragma once
// A small premultiplied picture drawn many times over a large one (the tiles of a watermark):
// each row keeps its runs of visible pixels, so that placing the sprite touches only those.
#include <QImage>
#include <QPoint>
#include <vector>

namespace tessella {

class TSprite {
public:
  // Takes a picture in premultiplied 32-bit ARGB.
  explicit TSprite(QImage premultiplied);

  QSize Size() const { return FPicture.size(); }

  // Draws the sprite with its corner at `at` over a 32-bit ARGB (not premultiplied) target,
  // clipped to the target. An RGB32 target is taken as opaque, which blends faster.
  void DrawOver(QImage &target, QPoint at) const;

private:
  struct TRun {
    int Start, Length;
  };
  QImage FPicture;
  std::vector<std::vector<TRun>> FRuns; // per row, the runs of pixels with alpha above zero
};

} // namespace tessella
