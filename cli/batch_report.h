#pragma once
// What `batch` prints about each file and the run: for people, failures and notices on stderr
// and a summary line; with --json, one object a line on stdout ("type": "file", then one
// "type": "summary") whose keys stay as documented in the verb's help.
#include "batch/batch_file_log.h"
#include "cli/terminal_progress.h"

#include <QJsonObject>
#include <QStringList>
#include <mutex>

namespace tessella::cli {

struct TRunCounts {
  int Processed = 0, Skipped = 0, Failed = 0;
  double Seconds = 0;
};

class TBatchReport : public IBatchFileLog {
public:
  TBatchReport(bool json, bool quiet, TTerminalProgress &progress)
      : FJson(json), FQuiet(quiet), FProgress(progress) {}

  void FileDone(const TBatchFileResult &result) override;
  // An input that could not be taken at all (missing, unreadable, not an image).
  void InputFailed(const QString &path, const QString &reason);
  // A file in a named folder whose name is not valid UTF-8, shown with its bytes escaped: left
  // out of the run, it counts as skipped.
  void NameNotDecodable(const QString &shownPath);
  // A notice for people: not with --quiet or --json.
  void Notice(const QString &text);
  void Error(const QString &text);
  // Something the run left out or replaced and went on (printed even with --quiet).
  void Warning(const QString &text);
  // The counts, then (for people) the photos skipped and failed by name.
  void Summary(const TRunCounts &counts);
  // One line of a dry run: what would happen to the input.
  void Planned(const QString &input, const QString &output, const QString &action, const QString &error);

private:
  void PrintJson(const QJsonObject &object);
  void PrintFileJson(const TBatchFileResult &result);
  void Remember(QStringList &names, const QString &path);
  bool FJson, FQuiet;
  QStringList FSkipped, FFailed; // for the summary, in the order they were reported
  TTerminalProgress &FProgress;
  std::mutex FMutex;
};

} // namespace tessella::cli
