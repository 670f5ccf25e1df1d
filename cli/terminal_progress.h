#pragma once
// Progress of a batch on the terminal: one line redrawn in place with files done, the current
// file and the estimated time left (files done and their pace while the list is still arriving).
// Silent when stderr is not a terminal or when quiet.
#include "batch/batch_progress.h"

#include <QElapsedTimer>
#include <cstdio>

namespace tessella::cli {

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
  QString FCurrent;
};

} // namespace tessella::cli
