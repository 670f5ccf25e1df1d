#pragma once
// The .wmt keys of relative sizes in one table: SizeUnit and the percentages. The item's
// [Watermark] section holds them as defaults for its elements. They are written only where they
// differ from what a missing key gives, so files in pixels keep exactly the keys they had.
#include "watermark/watermark_item.h"
#include "watermark/wmt_value_check.h"

#include <QString>
#include <optional>
#include <span>

namespace tessella {

struct TRelativeSizeField {
  const char *Key;
  float TRelativeSize::*Percent; // null for SizeUnit
  TValueLimits Limits{};
};

// Every key, in the order a section writes them.
std::span<const TRelativeSizeField> RelativeSizeFields();

// The unit's file text: "px", "width", "short" or "long"; reading ignores case.
QString SizeUnitToText(TSizeUnit unit);
std::optional<TSizeUnit> TextToSizeUnit(const QString &text);

} // namespace tessella
