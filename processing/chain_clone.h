#pragma once
// An independent copy of a chain, for a worker that runs it beside others: the same items in
// the same order with the same enabled flags and parameter values, but state of its own.
#include "processing/item_catalogue.h"

namespace tessella {

TProcessChain CloneChain(const TProcessChain &chain);

// A new instance of the item's catalogue class with the same enabled flag and parameter values,
// for running it on another thread; null for an item outside the catalogue.
std::unique_ptr<TImageProcessItem> CloneItem(const TImageProcessItem &item);

} // namespace tessella
