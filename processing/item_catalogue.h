#pragma once
// The built-in items in catalogue order, and the chains that hold one of each.
#include "processing/process_chain.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tessella {

// One catalogue row: the untranslated item name and the factory that creates the item with its
// owner window.
struct TCatalogueEntry {
  const char *Name;
  std::function<std::unique_ptr<TImageProcessItem>(QObject *AOwner)> Create;
};

// The factory table in catalogue order.
const std::vector<TCatalogueEntry> &ItemCatalogue();

// Appends a new instance of every catalogue item, in catalogue order; nothing without a chain.
void BuildItemCatalogue(QObject *AOwner, TProcessChain *chain);

// A new item by its untranslated name (ignoring case), or null.
std::unique_ptr<TImageProcessItem> CreateCatalogueItem(const QString &name, QObject *AOwner = nullptr);

} // namespace tessella
