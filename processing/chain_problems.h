#pragma once
// What keeps the items of a chain from doing what they are set to, found without running it.
#include "processing/process_chain.h"

#include <QStringList>

namespace tessella {

// Each enabled item's resource problems, as "ITEM: problem".
QStringList ChainProblems(const TProcessChain &chain);

} // namespace tessella
