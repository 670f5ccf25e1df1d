#include "support/image_fixtures.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QtEndian>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

QColor BlockColor(int index) {
  static const QColor colors[] = {Qt::red,  Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                                  Qt::magenta, Qt::white, Qt::black,  QColor(255, 128, 0),
                                  QColor(128, 0, 255), QColor(0, 128, 128), QColor(128, 128, 128)};
  return colors[index % std::size(colors)];
}

QImage BlockPattern(int cols, int rows, int side) {
  QImage image(cols * side, rows * side, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      painter.fillRect(c * side, r * side, side, side, BlockColor(r * cols + c));
  return image;
}

QString SaveWithQt(const QImage &image, const QString &path, int quality) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, nullptr, quality))
    throw std::runtime_error("Qt cannot write " + path.toStdString());
  return path;
}

QString ExifTool(const QStringList &args) {
  QProcess process;
  process.start(QStringLiteral("exiftool"), args);
  process.waitForFinished(60000);
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw std::runtime_error("exiftool " + args.join(' ').toStdString() + " failed: " +
                             QString::fromUtf8(process.readAllStandardError()).toStdString());
  return out;
}

void WriteTags(const QString &path, const QStringList &tagArgs) {
  ExifTool(QStringList{"-q", "-q", "-overwrite_original"} + tagArgs + QStringList{path});
}

QStringList ReadTags(const QString &path, const QStringList &selection) {
  return ExifTool(QStringList{"-a", "-G1", "-s"} + selection + QStringList{path})
      .split('\n', Qt::SkipEmptyParts);
}

double MeanDifference(const QImage &a, const QImage &b) {
  if (a.size() != b.size() || a.isNull())
    throw std::runtime_error("MeanDifference needs two pictures of one size");
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
  }
  return sum / (3.0 * x.width() * x.height());
}

bool NearColor(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray WithJpegSize(QByteArray jpeg, int width, int height) {
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  if (frame < 0)
    throw std::runtime_error("no baseline frame header in the JPEG");
  qToBigEndian(uint16_t(height), jpeg.data() + frame + 5);
  qToBigEndian(uint16_t(width), jpeg.data() + frame + 7);
  return jpeg;
}

} // namespace testsupport
