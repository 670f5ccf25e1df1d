#pragma once
// What a batch run tells a progress display: that it starts, each file as it finishes (in list
// order) and that it ends; and what it asks: whether the user cancelled. Each front words and
// draws its own display (the window a modal dialog, the command line a bar on the terminal).
// Calls come from the thread running the batch.
#include <QString>
#include <cstdint>

namespace tessella {

// One file of the run finished.
struct TBatchStep {
  uint64_t Done = 0;  // files finished so far, this one included
  uint64_t Total = 0; // of the run; IBatchProgress::kUnknownTotal while the list is arriving
  QString Input;      // the photo
  QString Output;     // the name its output got (a missing photo shows the one before it)
};

class IBatchProgress {
public:
  static constexpr uint64_t kUnknownTotal = UINT64_MAX;
  virtual ~IBatchProgress() = default;
  // The run starts over total files; multi: every enabled saved watermark, not the chosen one.
  virtual void Start(bool multi, uint64_t total) = 0;
  virtual void FileDone(const TBatchStep &step) = 0;
  // True once the user asked to cancel.
  virtual bool HasUserCancelled() = 0;
  virtual void Close() = 0;
};

// A display that shows nothing and is never cancelled.
class TSilentProgress : public IBatchProgress {
public:
  void Start(bool, uint64_t) override {}
  void FileDone(const TBatchStep &) override {}
  bool HasUserCancelled() override { return false; }
  void Close() override {}
};

} // namespace tessella
