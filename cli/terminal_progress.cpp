#include "cli/terminal_progress.h"

#include "cli/escaped_text.h"
#include "cli/interrupt_signals.h"

#include <QFileInfo>
#include <unistd.h>

namespace tessella::cli {

namespace {
constexpr int kBarWidth = 24;
constexpr int kNameWidth = 40;

QString Clock(qint64 seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

TTerminalProgress::TTerminalProgress(bool quiet) : FEnabled(!quiet && isatty(STDERR_FILENO)) {}

void TTerminalProgress::Start(bool, uint64_t total) {
  FTimer.start();
  FTotal = total;
  Redraw();
}

bool TTerminalProgress::HasUserCancelled() { return InterruptSignal() != 0; }

void TTerminalProgress::FileDone(const TBatchStep &step) {
  FDone = step.Done;
  FTotal = step.Total;
  FCurrent = QFileInfo(step.Input).fileName();
  Redraw();
}

void TTerminalProgress::Redraw() {
  if (!FEnabled || FTotal == 0)
    return;
  QString name = QString::fromUtf8(PrintableLine(FCurrent));
  if (name.size() > kNameWidth)
    name = QStringLiteral("...") + name.right(kNameWidth - 3);
  if (FTotal == kUnknownTotal) {
    // The list is still arriving: files done and the pace so far.
    const double seconds = FTimer.isValid() ? FTimer.elapsed() / 1000.0 : 0;
    std::fprintf(stderr, "\r%llu done  %.1f/s  %-*s", static_cast<unsigned long long>(FDone),
                 seconds > 0 ? double(FDone) / seconds : 0.0, kNameWidth, name.toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  const int filled = static_cast<int>(kBarWidth * FDone / FTotal);
  QString eta = QStringLiteral("--:--");
  if (FDone > 0 && FTimer.isValid())
    eta = Clock(FTimer.elapsed() * static_cast<qint64>(FTotal - FDone) / static_cast<qint64>(FDone) / 1000);
  std::fprintf(stderr, "\r[%s%s] %llu/%llu  left %s  %-*s", QString(filled, QLatin1Char('#')).toUtf8().constData(),
               QString(kBarWidth - filled, QLatin1Char('.')).toUtf8().constData(),
               static_cast<unsigned long long>(FDone), static_cast<unsigned long long>(FTotal),
               eta.toUtf8().constData(), kNameWidth, name.toUtf8().constData());
  std::fflush(stderr);
}

void TTerminalProgress::ClearLine() {
  if (FEnabled && FTotal > 0)
    std::fputs("\r\x1b[K", stderr);
}

void TTerminalProgress::Close() {
  if (FEnabled && FTotal > 0)
    std::fputc('\n', stderr);
}

} // namespace tessella::cli
