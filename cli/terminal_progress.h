#pragma once
// Progress of a batch on the terminal: one line redrawn in place with files done, the estimated
// time left and the file just done as "input -> output" (files done and their pace while the
// list is still arriving). The line fits the terminal's width, so it never wraps and scrolls.
// Silent when stderr is not a terminal or when quiet.
#include "batch/batch_progress.h"

#include <QElapsedTimer>
#include <cstdio>

namespace tessella::cli {

// The progress line for a terminal of the given width in columns, never wider than width - 1
// (the last column would wrap on some terminals): the bar shrinks and goes first, the names are
// shortened in their middle. Apart from the terminal for testing it alone.
QString ProgressLine(int width, uint64_t done, uint64_t total, const QString &left, double perSecond,
                     const QString &input, const QString &output);

class TTerminalProgress : public IBatchProgress {
public:
  explicit TTerminalProgress(bool quiet);

  void Start(bool multi, uint64_t total) override;
  void FileDone(const TBatchStep &step) override;
  bool HasUserCancelled() override; // a SIGINT or SIGTERM noted by the interrupt catcher
  void Close() override;
  // Clears the bar's line so that a message printed next starts at the left edge.
  void ClearLine();

private:
  void Redraw();
  bool FEnabled;
  QElapsedTimer FTimer;
  uint64_t FDone = 0, FTotal = 0;
  QString FInput, FOutput;
};

} // namespace tessella::cli
