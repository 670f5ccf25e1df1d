/*
 * Collects the resource problems of enabled, non-null items, each prefixed with the item's
 * translated name and a colon.
 */
#include "processing/chain_problems.h"

namespace tessella {

QStringList ChainProblems(const TProcessChain &chain) {
  QStringList problems;
  for (const auto &item : chain)
    if (item && item->GetEnabled())
      for (const QString &problem : item->ResourceProblems())
        problems << QStringLiteral("%1: %2").arg(Tr(item->GetName()), problem);
  return problems;
}

} // namespace tessella
