#pragma once
// Loading what the verbs name on the command line: saved watermarks and chain files.
#include "processing/item_catalogue.h"
#include "watermark/watermark_item.h"

#include <QString>
#include <memory>

namespace tessella::cli {

// A name ending in ".wmt" is read from that path, a bare name from the Settings folder.
// Raises ETessellaError when a named file does not exist.
std::unique_ptr<TWaterMarkItem> LoadWatermarkArg(const QString &nameOrFile);

// A chain with the whole catalogue, set from the chain file of that name in the Settings
// folder; null for an empty name. Raises ETessellaError when the file does not exist.
std::unique_ptr<TProcessChain> LoadChainArg(const QString &name);

} // namespace tessella::cli
