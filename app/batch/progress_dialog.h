#pragma once
// The progress dialog of a batch run from the window: its title, two lines (the task, then the
// file in progress), files done of total, the time left, and Cancel, which stops the run after
// the file in progress. The batch calls it from its own thread; every change reaches the
// widgets on the window's thread.
#include "batch/batch_progress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <atomic>

namespace Ui {
class TProgressDialog;
}

namespace tessella::app {

class TProgressDialog : public QDialog, public IBatchProgress {
  Q_OBJECT
public:
  explicit TProgressDialog(QWidget *parent = nullptr);
  ~TProgressDialog() override;

  void SetTitle(const QString &title) override;
  void SetCancelMessage(const QString &message) override;
  void Start() override;
  void ResetTimer() override;
  void SetProgress(uint64_t done, uint64_t total) override;
  void SetLine(int line, const QString &text, bool compactPath) override;
  bool HasUserCancelled() override { return FCancelled; }
  void Close() override;

  // What Cancel does; also the window's way to stop the run.
  void RequestCancel();

protected:
  void reject() override; // Escape and the close button cancel the run

private:
  void InWindowThread(std::function<void()> change);
  Ui::TProgressDialog *ui;
  std::atomic<bool> FCancelled{false};
  QString FCancelMessage;
  QElapsedTimer FTimer;
};

// "1:05" for 65 seconds, "1:02:03" past an hour.
QString DurationText(qint64 seconds);

} // namespace tessella::app
