/*
 * Test image helpers. Qt draws and saves the pictures. exiftool reads and writes their tags,
 * mostly through one long-lived exiftool process guarded by a mutex. A standalone exiftool run is
 * used when that process cannot serve a command. A failed exiftool run throws, with its error text
 * in the message. The file also provides colour comparison and a way to patch the size field of a
 * JPEG.
 */
#include "support/image_fixtures.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <mutex>
#include <optional>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

QColor BlockColor(int index) {
  static const QColor colors[] = {Qt::red,  Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                                  Qt::magenta, Qt::white, Qt::black,  QColor(255, 128, 0),
                                  QColor(128, 0, 255), QColor(0, 128, 128), QColor(128, 128, 128)};
  // The table has twelve colours, and indices wrap around, so index 13 gives green again.
  return colors[index % std::size(colors)];
}

QImage FilledImage(int w, int h, QRgb argb) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(argb);
  return image;
}

QImage BlockPattern(int cols, int rows, int side) {
  // The painter draws into the image until it is destroyed when the function returns, after the
  // image has been copied out.
  QImage image(cols * side, rows * side, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      painter.fillRect(c * side, r * side, side, side, BlockColor(r * cols + c));
  return image;
}

QString SaveWithQt(const QImage &image, const QString &path, int quality) {
  // Missing parent folders are created first, because Qt's writer does not create them.
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, nullptr, quality))
    throw std::runtime_error("Qt cannot write " + path.toStdString());
  return path;
}

namespace {

// One exiftool kept open for the whole test program (its start costs more than most commands):
// each command's arguments go in one a line, and its output and its errors end with marks it is
// asked to print.
class TExifToolSession {
public:
  static TExifToolSession &Shared() {
    // The session is created on the heap on first use and deleted by a post routine, so it shuts
    // down while the Qt application still exists.
    static TExifToolSession *session = [] {
      auto *created = new TExifToolSession;
      qAddPostRoutine([] { delete session; });
      return created;
    }();
    return *session;
  }

  // The command's output, or nothing when the session cannot run it.
  std::optional<std::pair<int, QString>> Run(const QStringList &args, QString &errors) {
    // The lock keeps concurrent callers from mixing their commands and outputs on the one exiftool
    // process.
    const std::lock_guard lock(FMutex);
    if (FProcess.state() != QProcess::Running)
      return std::nullopt;
    QByteArray command;
    for (const QString &arg : args)
      command += arg.toUtf8() + '\n';
    // After the arguments, the text adds a mark on standard output and a mark carrying the status
    // on standard error, then runs the command.
    FProcess.write(command + "-echo3\n{done}\n-echo4\n{status ${status}}\n-execute\n");
    QByteArray out = ReadUntil(QProcess::StandardOutput, "{done}\n");
    const QByteArray err = ReadUntil(QProcess::StandardError, "}\n");
    const qsizetype done = out.indexOf("{done}\n");
    const qsizetype status = err.lastIndexOf("{status ");
    // A missing mark (the process ended or a read timed out) returns nothing, so ExifTool falls
    // back to a standalone run.
    if (done < 0 || status < 0)
      return std::nullopt;
    // A command that is not quiet prints "{ready}" after the mark, read with it or before the
    // next command's output.
    out.truncate(done);
    while (out.startsWith("{ready}\n"))
      out.remove(0, 8);
    errors = QString::fromUtf8(err.left(status));
    // The status number sits between the 8 characters of "{status " and the final "}\n". For
    // example, "{status 1}\n" yields 1.
    return std::pair{err.mid(status + 8).chopped(2).toInt(), QString::fromUtf8(out)};
  }

private:
  TExifToolSession() {
    FProcess.start(QStringLiteral("exiftool"), {"-stay_open", "True", "-@", "-"});
    FProcess.waitForStarted();
  }
  ~TExifToolSession() {
    // Asks the process to leave its stay-open mode so it exits, then waits up to 10 seconds.
    FProcess.write("-stay_open\nFalse\n");
    FProcess.closeWriteChannel();
    FProcess.waitForFinished(10000);
  }

  QByteArray ReadUntil(QProcess::ProcessChannel channel, const QByteArray &end) {
    FProcess.setReadChannel(channel);
    QByteArray data;
    while (!data.contains(end)) {
      // Each wait for more data is bounded at 60 seconds. On timeout it returns what it has read
      // so far, without the end mark.
      if (FProcess.bytesAvailable() == 0 && !FProcess.waitForReadyRead(60000))
        break;
      data += FProcess.readAll();
    }
    return data;
  }

  QProcess FProcess;
  std::mutex FMutex;
};

// exiftool started for this command alone (an argument with a line break cannot go through the
// session).
std::pair<int, QString> RunExifToolAlone(const QStringList &args, QString &errors) {
  QProcess process;
  process.start(QStringLiteral("exiftool"), args);
  process.waitForFinished(60000);
  errors = QString::fromUtf8(process.readAllStandardError());
  // A crash or timeout gives -1, which ExifTool treats as a failure.
  const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return {status, QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

QString ExifTool(const QStringList &args) {
  QString errors;
  // An argument containing a line break would split into two lines in the session's
  // one-argument-per-line input, so those commands go to a standalone run.
  const bool oneLine = std::none_of(args.begin(), args.end(), [](const QString &a) { return a.contains('\n'); });
  std::optional<std::pair<int, QString>> result;
  if (oneLine)
    result = TExifToolSession::Shared().Run(args, errors);
  if (!result)
    result = RunExifToolAlone(args, errors);
  if (result->first != 0)
    throw std::runtime_error("exiftool " + args.join(' ').toStdString() + " failed: " + errors.toStdString());
  return result->second;
}

void WriteTags(const QString &path, const QStringList &tagArgs) {
  ExifTool(QStringList{"-q", "-q", "-overwrite_original"} + tagArgs + QStringList{path});
}

QStringList ReadTags(const QString &path, const QStringList &selection) {
  // The lines of the output, with empty lines dropped.
  return ExifTool(QStringList{"-a", "-G1", "-s"} + selection + QStringList{path})
      .split('\n', Qt::SkipEmptyParts);
}

bool NearColor(QColor a, QColor b, int tolerance) {
  // Alpha is compared too, so an opaque colour is never near a transparent one.
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray WithJpegSize(QByteArray jpeg, int width, int height) {
  // Finds the first baseline frame marker. After the two marker bytes come a 2-byte length and a
  // 1-byte precision, so the height is at +5 and the width at +7, each big-endian.
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  if (frame < 0)
    throw std::runtime_error("no baseline frame header in the JPEG");
  qToBigEndian(uint16_t(height), jpeg.data() + frame + 5);
  qToBigEndian(uint16_t(width), jpeg.data() + frame + 7);
  return jpeg;
}

} // namespace testsupport
