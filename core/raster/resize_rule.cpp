#include "core/raster/resize_rule.h"

#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

// The scale factor the rule asks for; 1 when it asks for none.
double RuleScale(QSize upright, const TResizeRule &rule) {
  const double w = upright.width(), h = upright.height();
  switch (rule.Kind) {
  case TResizeRule::TKind::Fit:
    return std::min(rule.Width / w, rule.Height / h);
  case TResizeRule::TKind::LongEdge:
    return rule.Width / std::max(w, h);
  case TResizeRule::TKind::ShortEdge:
    return rule.Width / std::min(w, h);
  case TResizeRule::TKind::None:
    break;
  }
  return 1;
}

} // namespace

QSize ResizedSize(QSize upright, const TResizeRule &rule) {
  if (!rule.IsSet() || upright.isEmpty())
    return upright;
  const double scale = RuleScale(upright, rule);
  if (scale >= 1 && !rule.Enlarge)
    return upright;
  const auto side = [scale](int length) { return std::max(1, int(std::lround(length * scale))); };
  return {side(upright.width()), side(upright.height())};
}

} // namespace tessella
