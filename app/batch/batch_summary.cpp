/*
 * Turns a batch result into the closing message: a count line, then the refusal or the reason the
 * run ended early, up to ten named unfinished photos, and any collected errors.
 */
#include "app/batch/batch_summary.h"

#include "app/batch/batch_runner.h"
#include "core/base/translate.h"

#include <QFileInfo>

namespace tessella::app {

namespace {

constexpr int kNamedInText = 10; // more named photos than this go to the details only

QString FileLine(const TBatchFileResult &file) {
  const QString name = QFileInfo(file.Input).fileName();
  return (file.Status == TBatchFileStatus::Failed ? Tr("%1 failed: %2") : Tr("%1 skipped: %2"))
      .arg(name, file.Error);
}

} // namespace

TBatchSummary SummarizeBatch(const TWindowBatchResult &result) {
  const TBatchOutcome &outcome = result.Outcome;
  TBatchSummary summary;
  summary.Failed = outcome.Failed > 0 || !result.Refusal.isEmpty();
  QStringList lines;
  lines << Tr("Processed %1, skipped %2, failed %3, not tried %4 (of %5) in %6 s.")
               .arg(outcome.Processed)
               .arg(outcome.Skipped)
               .arg(outcome.Failed)
               .arg(result.NotTried())
               .arg(result.Listed)
               .arg(result.Seconds, 0, 'f', 2);
  if (!result.Refusal.isEmpty())
    lines << result.Refusal;
  // A cancel takes precedence; otherwise a failure with files left untried means the run ended at
  // that failure.
  if (outcome.Cancelled)
    lines << Tr("Processing has been Canceled.");
  else if (outcome.Failed > 0 && result.NotTried() > 0)
    lines << Tr("The batch stopped at the first failure.");
  QStringList named;
  for (const TBatchFileResult &file : result.Unfinished)
    named << FileLine(file);
  // With 13 named photos the text shows the first 10 plus "... and 3 more", and Details holds all
  // 13; with 10 or fewer, Details stays empty.
  lines << named.mid(0, kNamedInText);
  if (named.size() > kNamedInText) {
    lines << Tr("... and %1 more (see the details).").arg(named.size() - kNamedInText);
    summary.Details = named.join(QLatin1Char('\n'));
  }
  lines << result.Errors;
  summary.Text = lines.join(QLatin1Char('\n'));
  return summary;
}

} // namespace tessella::app
