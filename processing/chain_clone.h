#pragma once
// An independent copy of a chain, for a worker that runs it beside others: the same items in
// the same order with the same enabled flags and parameter values, but state of its own.
#include "processing/item_catalogue.h"

namespace tessella {

TProcessChain CloneChain(const TProcessChain &chain);

} // namespace tessella
