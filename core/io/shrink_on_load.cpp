/*
 * Decides whether a photo may be decoded reduced for a resize rule, and checks reduced sizes and
 * stored previews against the picture.
 */
#include "core/io/shrink_on_load.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tessella {

std::optional<QSize> ShrinkTarget(QSize upright, const TResizeRule &rule) {
  if (!rule.IsSet() || upright.isEmpty())
    return std::nullopt;
  const QSize target = ResizedSize(upright, rule);
  // Shrinking pays only when the rule halves both sides: 4000×3000 to 1600×1200 passes (3200 ≤
  // 4000), while 2500×1875 gives nothing.
  if (target.width() * 2 > upright.width() || target.height() * 2 > upright.height())
    return std::nullopt;
  return target;
}

bool CoversSize(QSize size, QSize target) {
  return size.width() >= target.width() && size.height() >= target.height();
}

bool SameAspect(QSize a, QSize b) {
  if (a.isEmpty() || b.isEmpty())
    return false;
  const int64_t across = int64_t(a.width()) * b.height();
  const int64_t down = int64_t(b.width()) * a.height();
  // Cross products differ by at most 1 % of the larger; a turned size like 3000×4000 against
  // 4000×3000 fails.
  return std::llabs(across - down) * 100 <= std::max(across, down);
}

} // namespace tessella
