#include "app/batch/progress_dialog.h"

#include "app/shell/prepare_form.h"
#include "core/base/translate.h"
#include "ui_progress_dialog.h"

#include <QMetaObject>

namespace tessella::app {

QString DurationText(qint64 seconds) {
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
  QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void TProgressDialog::SetTitle(const QString &title) {
  InWindowThread([this, title] { setWindowTitle(title); });
}

void TProgressDialog::SetCancelMessage(const QString &message) {
  InWindowThread([this, message] { FCancelMessage = message; });
}

void TProgressDialog::Start() {
  InWindowThread([this] { open(); });
}

void TProgressDialog::ResetTimer() {
  InWindowThread([this] { FTimer.restart(); });
}

void TProgressDialog::SetProgress(uint64_t done, uint64_t total) {
  InWindowThread([this, done, total] {
    // A list still arriving shows a busy bar and no time left.
    const bool known = total != kUnknownTotal;
    ui->pbarBatch->setRange(0, known ? int(total) : 0);
    ui->pbarBatch->setValue(int(done));
    if (done == 0 || total == 0 || !known)
      return;
    const double perFile = FTimer.elapsed() / 1000.0 / double(done);
    ui->lblTimeLeft->setText(Tr("Time left: %1").arg(DurationText(qint64(perFile * double(total - done) + 0.5))));
  });
}

void TProgressDialog::SetLine(int line, const QString &text, bool compactPath) {
  InWindowThread([this, line, text, compactPath] {
    QLabel *label = line == 1 ? ui->lblLine1 : ui->lblLine2;
    label->setText(compactPath ? label->fontMetrics().elidedText(text, Qt::ElideMiddle,
                                                                 label->width())
                               : text);
    label->setToolTip(text);
  });
}

void TProgressDialog::Close() {
  InWindowThread([this] { done(QDialog::Accepted); });
}

void TProgressDialog::RequestCancel() {
  FCancelled = true;
  ui->btnCancel->setEnabled(false);
  if (!FCancelMessage.isEmpty())
    ui->lblTimeLeft->setText(FCancelMessage);
}

void TProgressDialog::reject() { RequestCancel(); }

} // namespace tessella::app
