/*
 * Shows progress for calls that arrive from the batch thread. Each update is wrapped in a closure
 * and queued to the dialog's own thread, where it touches the widgets. Start opens the dialog and
 * restarts the timer, and FileDone advances the bar and the second line. RequestCancel sets an
 * atomic flag, which HasUserCancelled returns to the batch.
 */
#include "app/batch/progress_dialog.h"

#include "app/shell/prepare_form.h"
#include "core/base/translate.h"
#include "ui_progress_dialog.h"

#include <QFileInfo>
#include <QMetaObject>

namespace tessella::app {

QString DurationText(qint64 seconds) {
  // Negative input shows as "0:00"; 3725 seconds make 1 hour, 2 minutes and 5 seconds, "1:02:05".
  seconds = std::max<qint64>(0, seconds);
  const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  return hours > 0 ? QString::asprintf("%lld:%02lld:%02lld", hours, minutes, rest)
                   : QString::asprintf("%lld:%02lld", minutes, rest);
}

TProgressDialog::TProgressDialog(QWidget *parent) : QDialog(parent), ui(new Ui::TProgressDialog) {
  ui->setupUi(this);
  PrepareForm(this);
  setWindowModality(Qt::WindowModal);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TProgressDialog::RequestCancel);
  FTimer.start();
}

TProgressDialog::~TProgressDialog() { delete ui; }

void TProgressDialog::InWindowThread(std::function<void()> change) {
  // The call is queued even from the dialog's own thread, so changes apply in the order they were
  // posted.
  QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

QString FileDoneLine(const TBatchStep &step) {
  const QString done = step.Total == IBatchProgress::kUnknownTotal
                           ? FillFormat(Tr("Processed %d."), {qulonglong(step.Done)})
                           : FillFormat(Tr("Processed %d of %d."), {qulonglong(step.Done), qulonglong(step.Total)});
  return done + QLatin1Char(' ') +
         FillFormat(Tr("[%s -> %s]"), {QFileInfo(step.Input).fileName(), QFileInfo(step.Output).fileName()});
}

void TProgressDialog::Start(bool multi, uint64_t total) {
  const QString task = multi ? Tr("Batch Adding Multi-Watermark to Images") : Tr("Batch Adding Watermark to Images");
  InWindowThread([this, task] {
    setWindowTitle(Tr("Processing..."));
    FCancelMessage = Tr("Processing has been Canceled.");
    open();
    FTimer.restart();
    SetLine(ui->lblLine1, task, false);
  });
  SetProgress(0, total);
}

void TProgressDialog::FileDone(const TBatchStep &step) {
  SetProgress(step.Done, step.Total);
  const QString line = FileDoneLine(step);
  InWindowThread([this, line] { SetLine(ui->lblLine2, line, true); });
}

void TProgressDialog::SetProgress(uint64_t done, uint64_t total) {
  InWindowThread([this, done, total] {
    // A list still arriving shows a busy bar and no time left.
    const bool known = total != kUnknownTotal;
    // A range of 0 to 0 makes the bar show as busy.
    ui->pbarBatch->setRange(0, known ? int(total) : 0);
    ui->pbarBatch->setValue(int(done));
    if (done == 0 || total == 0 || !known)
      return;
    // Example: 30 s elapsed after 3 of 20 files gives 10 s a file, so the 17 files left show "Time
    // left: 2:50"; adding 0.5 rounds to the nearest second.
    const double perFile = FTimer.elapsed() / 1000.0 / double(done);
    ui->lblTimeLeft->setText(Tr("Time left: %1").arg(DurationText(qint64(perFile * double(total - done) + 0.5))));
  });
}

void TProgressDialog::SetLine(QLabel *label, const QString &text, bool compactPath) {
  label->setText(compactPath ? label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()) : text);
  label->setToolTip(text);
}

void TProgressDialog::Close() {
  InWindowThread([this] { done(QDialog::Accepted); });
}

void TProgressDialog::RequestCancel() {
  FCancelled = true;
  ui->btnCancel->setEnabled(false);
  // FCancelMessage is set only by Start's queued change, so a cancel before that leaves the time
  // label as it is.
  if (!FCancelMessage.isEmpty())
    ui->lblTimeLeft->setText(FCancelMessage);
}

void TProgressDialog::reject() { RequestCancel(); }

} // namespace tessella::app
