#pragma once
// What a batch run asks of a progress display: the window shows a modal progress dialog, the
// command line a bar on the terminal. Calls come from the thread running the batch.
#include <QString>
#include <cstdint>

namespace tessella {

class IBatchProgress {
public:
  virtual ~IBatchProgress() = default;
  virtual void SetTitle(const QString &title) = 0;
  virtual void SetCancelMessage(const QString &message) = 0;
  // Shows the display (modal over the window, with a time estimate).
  virtual void Start() = 0;
  virtual void ResetTimer() = 0;
  // Files done of total; kUnknownTotal while the list is still arriving (files read as they come).
  virtual void SetProgress(uint64_t done, uint64_t total) = 0;
  static constexpr uint64_t kUnknownTotal = UINT64_MAX;
  // Text line 1 or 2; compactPath shortens paths that do not fit.
  virtual void SetLine(int line, const QString &text, bool compactPath) = 0;
  // True once the user asked to cancel.
  virtual bool HasUserCancelled() = 0;
  virtual void Close() = 0;
};

// A display that shows nothing and is never cancelled.
class TSilentProgress : public IBatchProgress {
public:
  void SetTitle(const QString &) override {}
  void SetCancelMessage(const QString &) override {}
  void Start() override {}
  void ResetTimer() override {}
  void SetProgress(uint64_t, uint64_t) override {}
  void SetLine(int, const QString &, bool) override {}
  bool HasUserCancelled() override { return false; }
  void Close() override {}
};

} // namespace tessella
