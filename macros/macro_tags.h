#pragma once
// The macro tags of watermark texts and rename rules, in table order. Positions 31 to 43
// repeat the date and time tags of 18 to 30, so one pass can give them file dates and another
// EXIF dates.
#include <array>

namespace tessella {

constexpr int kMacroTagCount = 44;
extern const std::array<const char *, kMacroTagCount> kMacroTags;

// Table positions of the tags that are named in code.
enum TMacroTag {
  mtPath = 0,
  mtRPath = 1,
  mtName = 2,
  mtExt = 3,
  mtStamp = 4,
  mtCounterFirst = 5, // "<0/>" .. "<0000/>"
  mtCounterLast = 8,
  mtMaker = 9,
  mtLens = 17,
  mtExifDateFirst = 18, // the date and time tags as the EXIF pass sees them
  mtFileDateFirst = 31, // the same tags as the file pass sees them
};

} // namespace tessella
