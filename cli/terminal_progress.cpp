/*
 * Draws one progress line on stderr and rewrites it in place. Start and FileDone store the total,
 * the count done and the last file's names, then call Redraw. Redraw works out the rate and the
 * time left, has ProgressLine fit the text to the terminal's current width, and writes it after a
 * carriage return. ClearLine and Close act only when Redraw could have drawn, that is when enabled
 * and the total is not zero.
 */
#include "cli/terminal_progress.h"

#include "cli/escaped_text.h"
#include "cli/interrupt_signals.h"

#include <QFileInfo>
#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessella::cli {

namespace terminal_progress {

constexpr int kLongestBar = 24;
constexpr int kShortestBar = 8;
constexpr int kFallbackWidth = 80; // a terminal that does not say its width

// Minutes are not capped at 59: 3725 seconds gives 62 and 5, shown as "62:05".
QString Clock(qint64 seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The text cut to at most width characters, its middle given up first ("IMG_0...01.jpg").
QString ShortenedInMiddle(const QString &text, int width) {
  if (text.size() <= width)
    return text;
  if (width <= 3)
    return text.left(std::max(0, width));
  // For "IMG_0001.jpg" and width 9, tail is (9-3)/2 = 3 and the head gets 9-3-3 = 3, giving
  // "IMG...jpg". An odd leftover character goes to the head.
  const int tail = (width - 3) / 2;
  return text.left(width - 3 - tail) + QStringLiteral("...") + text.right(tail);
}

int TerminalWidth() {
  winsize size{};
  // The width is asked of stderr, where the line is drawn. The COLUMNS variable comes next, then
  // the fallback.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  bool ok = false;
  const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
  return ok && columns > 0 ? columns : kFallbackWidth;
}

} // namespace terminal_progress

using namespace terminal_progress;

QString ProgressLine(int width, uint64_t done, uint64_t total, const QString &left, double perSecond,
                     const QString &input, const QString &output) {
  // The last column is kept free, and the room is at least 1 even for a width of 0 or less.
  const int room = std::max(1, width - 1);
  QString head;
  if (total == IBatchProgress::kUnknownTotal) {
    head = QStringLiteral("%1 done  %2/s").arg(done).arg(perSecond, 0, 'f', 1);
  } else {
    head = QStringLiteral("%1/%2  left %3").arg(done).arg(total).arg(left);
    // The bar takes what the numbers and the names leave, within its bounds; none on a narrow terminal.
    const int bar = std::min<int>(kLongestBar, (room - int(head.size())) / 3);
    if (bar >= kShortestBar) {
      // The product is taken in 64 bits before dividing, and a zero total draws an empty bar
      // instead of dividing by zero.
      const int filled = total ? int(uint64_t(bar) * done / total) : 0;
      head = QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(bar - filled, QLatin1Char('.')) +
             QStringLiteral("] ") + head;
    }
  }
  const QString in = QString::fromUtf8(PrintableLine(QFileInfo(input).fileName()));
  const QString out = QString::fromUtf8(PrintableLine(QFileInfo(output).fileName()));
  // The room left for the names after the head and the two spaces before them.
  const int names = room - int(head.size()) - 2;
  QString line = head.left(room);
  if (names > 0 && !in.isEmpty()) {
    const QString arrow = QStringLiteral(" -> ");
    if (out.isEmpty() || out == in) {
      line += QStringLiteral("  ") + ShortenedInMiddle(in, names);
    } else {
      // Each name gets half of the room; one that needs less leaves the rest to the other.
      const int both = names - int(arrow.size());
      // Take 40 columns for names: both is 36. An input of 10 characters lets the output have
      // max(18, 26) = 26. The input then gets whatever the shortened output leaves.
      const int outRoom = std::max<int>(both / 2, both - int(in.size()));
      const QString shownOut = ShortenedInMiddle(out, std::max(0, outRoom));
      line += QStringLiteral("  ") + ShortenedInMiddle(in, std::max(0, both - int(shownOut.size()))) + arrow + shownOut;
    }
  }
  // A final cut, since the head alone can fill or pass the room.
  return line.left(room);
}

// A tty check on stderr keeps redirected logs free of carriage returns and escape codes.
TTerminalProgress::TTerminalProgress(bool quiet) : FEnabled(!quiet && isatty(STDERR_FILENO)) {}

// The timer starts here, so the rate and the time left count from Start. The first argument is
// ignored.
void TTerminalProgress::Start(bool, uint64_t total) {
  FTimer.start();
  FTotal = total;
  Redraw();
}

bool TTerminalProgress::HasUserCancelled() { return InterruptSignal() != 0; }

void TTerminalProgress::FileDone(const TBatchStep &step) {
  FDone = step.Done;
  FTotal = step.Total;
  FInput = step.Input;
  FOutput = step.Output;
  Redraw();
}

void TTerminalProgress::Redraw() {
  // A total of zero draws nothing, and ClearLine and Close test the same condition, so they never
  // touch a line that was not drawn.
  if (!FEnabled || FTotal == 0)
    return;
  const double seconds = FTimer.isValid() ? FTimer.elapsed() / 1000.0 : 0;
  QString left = QStringLiteral("--:--");
  if (FTotal != kUnknownTotal && FDone > 0 && FTimer.isValid())
    left = Clock(FTimer.elapsed() * static_cast<qint64>(FTotal - FDone) / static_cast<qint64>(FDone) / 1000);
  const QString line = ProgressLine(TerminalWidth(), FDone, FTotal, left, seconds > 0 ? double(FDone) / seconds : 0.0,
                                    FInput, FOutput);
  // Back to the line's start, the line, and the rest of an earlier, longer line cleared.
  std::fprintf(stderr, "\r%s\x1b[K", line.toUtf8().constData());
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
