#pragma once
// An image's EXIF properties as text, keyed by tag number.
#include <QString>
#include <cstdint>
#include <map>

namespace tessella {

using TExifValues = std::map<uint32_t, QString>;

} // namespace tessella
