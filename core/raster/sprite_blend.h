#pragma once
// A small premultiplied picture drawn many times over a large one (the tiles of a watermark):
// each row keeps its runs of visible pixels, so that placing the sprite touches only those.
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

namespace tessella {

class TSprite {
public:
  // Takes a picture in premultiplied 32-bit ARGB.
  explicit TSprite(QImage premultiplied);

  QSize Size() const { return FPicture.size(); }

  // Draws the sprite with its corner at each position over a 32-bit ARGB (not premultiplied)
  // target, clipped to it, the later over the earlier where they overlap. An RGB32 target is
  // taken as opaque, which blends faster. The target is swept row by row, so each of its rows
  // comes from memory once for all the positions.
  void DrawOverAll(QImage &target, const std::vector<QPoint> &positions) const;

  // A stretch of one row of the picture.
  struct TRun {
    int Start, Length;
  };

private:
  // Blends row `row` of the picture, whose pixels are src, onto a target row with the
  // picture's left edge at x.
  void DrawRow(const uint32_t *src, uint32_t *targetRow, int targetWidth, int row, int x, bool opaque) const;

  QImage FPicture;
  std::vector<std::vector<TRun>> FRuns; // per row, the runs of pixels with alpha above zero
  // The same runs joined across short gaps, for opaque targets, over which a transparent
  // pixel blends to the target unchanged: fewer, longer runs for the vector loop.
  std::vector<std::vector<TRun>> FJoinedRuns;
};

} // namespace tessella
