#pragma once
// The .wmt keys of the output choices added after the first file layout: metadata kept or
// removed in part, conversion to sRGB and a target file size. They are written only where they
// differ from their default, so files without them keep exactly the keys they had.
#include "watermark/watermark_item.h"

#include <span>

namespace tessella {

struct TOutputChoiceField {
  const char *Key;
  bool TWaterMarkItemValues::*Flag; // a Boolean choice, or null
  int TWaterMarkItemValues::*Number; // a whole number, or null
};

// Every key, in the order the [Watermark] section writes them.
std::span<const TOutputChoiceField> OutputChoiceFields();

} // namespace tessella
