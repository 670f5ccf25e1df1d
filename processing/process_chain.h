#pragma once
// A chain: an owning list of items in the user's order.
#include "processing/process_item.h"

#include <memory>
#include <vector>

namespace tessella {

using TProcessChain = std::vector<std::unique_ptr<TImageProcessItem>>;

} // namespace tessella
