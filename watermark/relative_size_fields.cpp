/*
 * Holds the table of relative-size keys with their limits, and converts a size unit to and from
 * its file text by its position in a name table.
 */
#include "watermark/relative_size_fields.h"

#include <array>

namespace tessella {

namespace {
using TRel = TRelativeSize;
// Indexed by TSizeUnit's value: the position of a name is the unit it reads as and writes as.
constexpr std::array<const char *, 4> kUnitNames = {"px", "width", "short", "long"}; // by TSizeUnit
} // namespace

std::span<const TRelativeSizeField> RelativeSizeFields() {
  // Built once, on the first call; the SizeUnit row has no member because its value is text. Sizes
  // and tile gaps range from 0 to 1000, margins and offsets from -1000 to 1000.
  static const TRelativeSizeField kFields[] = {
      {"SizeUnit", nullptr},
      {"RelSize", &TRel::RelSize, {0, 1000}},
      {"RelHMargin", &TRel::RelHMargin, {-1000, 1000}},
      {"RelVMargin", &TRel::RelVMargin, {-1000, 1000}},
      {"RelHOffset", &TRel::RelHOffset, {-1000, 1000}},
      {"RelVOffset", &TRel::RelVOffset, {-1000, 1000}},
      {"RelTileHGap", &TRel::RelTileHGap, {0, 1000}},
      {"RelTileVGap", &TRel::RelTileVGap, {0, 1000}},
  };
  return kFields;
}

QString SizeUnitToText(TSizeUnit unit) { return QLatin1String(kUnitNames[size_t(unit)]); }

// The text is trimmed and compared without regard to case, so " Long" reads as TSizeUnit(3); text
// matching no name gives nullopt.
std::optional<TSizeUnit> TextToSizeUnit(const QString &text) {
  for (size_t i = 0; i < kUnitNames.size(); ++i)
    if (text.trimmed().compare(QLatin1String(kUnitNames[i]), Qt::CaseInsensitive) == 0)
      return TSizeUnit(i);
  return std::nullopt;
}

} // namespace tessella
