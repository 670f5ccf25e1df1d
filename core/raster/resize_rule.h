#pragma once
// How an output is sized for publishing: fit inside a box, or set the long or the short edge.
// A photo is never enlarged unless the rule says so. The readers use the same rule to decode a
// photo at a reduced scale that still covers the size the rule will make of it.
#include <QSize>
#include <QString>
#include <optional>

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

// The rule as the settings files keep it: "fit 1600x1200", "long 2048" or "short 1080", each
// with " enlarge" when it may enlarge; the empty text for no rule. ParseResizeRule reads that
// form back (letter case and spacing free); nullopt for anything else, a side of 0 included.
QString ResizeRuleText(const TResizeRule &rule);
std::optional<TResizeRule> ParseResizeRule(const QString &text);

} // namespace tessella
