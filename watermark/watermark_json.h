#pragma once
// A watermark as one JSON object keyed by its field names, for scripts: colours as the .wmt
// file writes them, Location as its ordinal, Style as the list of its set bit numbers.
#include "watermark/watermark_item.h"

#include <QJsonObject>

namespace tessella {

QJsonObject WatermarkToJson(const TWaterMarkItem &item);

} // namespace tessella
