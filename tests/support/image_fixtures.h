#pragma once
// Real image files for the tests: Qt writes the pixels, exiftool writes the tags.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace testsupport {

// A w x h picture in 32-bit ARGB of one colour (0xAARRGGBB).
QImage FilledImage(int w, int h, QRgb argb);

// A picture of cols x rows blocks, each block side pixels wide and of its own saturated colour,
// so that any turn or mirror of it is told apart even after JPEG compression.
QImage BlockPattern(int cols, int rows, int side);
QColor BlockColor(int index);

// Writes the image with Qt's writer in the format of the path's extension; returns the path.
QString SaveWithQt(const QImage &image, const QString &path, int quality = 95);

// Runs exiftool with the arguments; throws with its output when it fails. Returns stdout.
QString ExifTool(const QStringList &args);

// Writes tags ("-Make=Canon", "-Orientation#=6", ...) into the file in place.
void WriteTags(const QString &path, const QStringList &tagArgs);

// Tags of the file as "[Group] Name : Value" lines ("-a -G1 -s"), for the given selection.
QStringList ReadTags(const QString &path, const QStringList &selection);

// The JPEG with the size in its frame header changed: a small file that declares a large picture.
QByteArray WithJpegSize(QByteArray jpeg, int width, int height);

// The mean absolute difference of the red, green and blue channels of two pictures of one
// size (0 for equal pictures, up to 255).
double MeanDifference(const QImage &a, const QImage &b);

// Whether two colours differ by at most tolerance in every channel.
bool NearColor(QColor a, QColor b, int tolerance = 40);

} // namespace testsupport
