/*
 * Copies chains and single items as new catalogue instances that take the originals' enabled flags
 * and parameter values, so a copy shares no item state with its original.
 */
#include "processing/chain_clone.h"

#include <algorithm>

namespace tessella {

TProcessChain CloneChain(const TProcessChain &chain) {
  TProcessChain fresh;
  BuildItemCatalogue(nullptr, &fresh);
  TProcessChain copy;
  for (const auto &item : chain) {
    const auto match = std::find_if(fresh.begin(), fresh.end(), [&](const auto &candidate) {
      return candidate && candidate->GetName() == item->GetName();
    });
    if (match == fresh.end())
      continue;
    // Erasing the match keeps one fresh instance from serving two items; an item whose name has no
    // instance left in fresh is left out of the copy.
    auto twin = std::move(*match);
    fresh.erase(match);
    twin->SetEnabled(item->GetEnabled());
    twin->SetParams(item->GetParams());
    copy.push_back(std::move(twin));
  }
  return copy;
}

std::unique_ptr<TImageProcessItem> CloneItem(const TImageProcessItem &item) {
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    if (QString::fromUtf8(entry.Name) != item.GetName())
      continue;
    auto twin = entry.Create(nullptr);
    twin->SetEnabled(item.GetEnabled());
    twin->SetParams(item.Params());
    return twin;
  }
  return nullptr;
}

} // namespace tessella
