#pragma once
// What the window tells at the end of a batch: the photos processed, skipped, failed and not
// tried (together the whole list), then each skipped or failed photo by name with the reason.
// The first few are named in the text; the details hold them all.
#include <QString>

namespace tessella::app {

struct TWindowBatchResult;

struct TBatchSummary {
  QString Text;
  QString Details; // every named photo, when the text could not name them all
  bool Failed = false; // a photo failed, or the run was refused
};

TBatchSummary SummarizeBatch(const TWindowBatchResult &result);

} // namespace tessella::app
