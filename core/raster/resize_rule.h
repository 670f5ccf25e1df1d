#pragma once
// How an output is sized for publishing: fit inside a box, or set the long or the short edge.
// A photo is never enlarged unless the rule says so. The readers use the same rule to decode a
// photo at a reduced scale that still covers the size the rule will make of it.
#include <QSize>

namespace tessella {

struct TResizeRule {
  enum class TKind { None, Fit, LongEdge, ShortEdge };
  TKind Kind = TKind::None;
  int Width = 0;  // the box (Fit) or the edge's length (LongEdge, ShortEdge)
  int Height = 0; // the box's height (Fit only)
  bool Enlarge = false;

  bool IsSet() const { return Kind != TKind::None; }
  bool operator==(const TResizeRule &) const = default;
};

// The size the rule makes of an upright picture of the given size: the aspect kept, each side at
// least one pixel, and the picture's own size when the rule would enlarge without leave.
QSize ResizedSize(QSize upright, const TResizeRule &rule);

} // namespace tessella
