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

class QLabel;

namespace tessella::app {

// Line 2 of the dialog for a finished file: "Processed 3 of 20. [a.jpg -> a_mark.jpg]".
QString FileDoneLine(const TBatchStep &step);

class TProgressDialog : public QDialog, public IBatchProgress {
  Q_OBJECT
public:
  explicit TProgressDialog(QWidget *parent = nullptr);
  ~TProgressDialog() override;

  void Start(bool multi, uint64_t total) override;
  void FileDone(const TBatchStep &step) override;
  bool HasUserCancelled() override { return FCancelled; }
  void Close() override;

  // What Cancel does; also the window's way to stop the run.
  void RequestCancel();

protected:
  void reject() override; // Escape and the close button cancel the run

private:
  void InWindowThread(std::function<void()> change);
  void SetProgress(uint64_t done, uint64_t total);
  void SetLine(QLabel *label, const QString &text, bool compactPath);
  Ui::TProgressDialog *ui;
  std::atomic<bool> FCancelled{false};
  QString FCancelMessage;
  QElapsedTimer FTimer;
};

// "1:05" for 65 seconds, "1:02:03" past an hour.
QString DurationText(qint64 seconds);

} // namespace tessella::app
