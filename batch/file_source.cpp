/*
 * Hands out a list held in memory one file per call, in list order, with the key and rule at the
 * same position.
 */
#include "batch/file_source.h"

namespace tessella {

TListFileSource::TListFileSource(QStringList files, QStringList keys, QStringList rules)
    : FFiles(std::move(files)), FKeys(std::move(keys)), FRules(std::move(rules)) {}

std::optional<TBatchFile> TListFileSource::Next() {
  if (FNext >= FFiles.size())
    return std::nullopt;
  const qsizetype i = FNext++;
  // value(i) gives an empty string past the end of a shorter keys or rules list.
  return TBatchFile{FFiles[i], FKeys.value(i), FRules.value(i)};
}

} // namespace tessella
