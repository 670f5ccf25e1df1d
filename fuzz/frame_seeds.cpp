// Writes seed files for fuzz_frame_files into the folder named by the first argument: the first
// byte of each picks the format, as the fuzz target expects.
#include "processing/frames/frame_file_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

using namespace frametest;

namespace {

// Puts the kind byte before the content; the fuzz target takes it modulo three to pick the reader.
// A file that cannot be opened is skipped without notice.
void WriteSeed(const QString &folder, const char *name, char kind, const QByteArray &content) {
  QFile file(folder + QLatin1Char('/') + QLatin1String(name));
  if (file.open(QIODevice::WriteOnly))
    file.write(QByteArray(1, kind) + content);
}

// A PNG of one solid colour at the given size, embedded as the frame's picture.
QByteArray SmallPng(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(0xFF806040);
  return EncodePng(image);
}

} // namespace

int main(int argc, char **argv) {
  // The offscreen platform lets the application start without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // With no folder given, exits with 2 and writes nothing.
  if (argc < 2)
    return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  TNlfFields nlf;
  nlf.OriginX = nlf.OriginY = 4;
  nlf.ExtraWidth = nlf.ExtraHeight = 8;
  nlf.Pieces.fill({4, 4});
  WriteSeed(folder, "nine.nlf", 0, WriteScalableFrameFile(nlf, SmallPng(12, 12)));
  TNlf2Fields nlf2;
  nlf2.Author = "Seed";
  nlf2.OriginX = nlf2.OriginY = 3;
  nlf2.WindowWidth = 10;
  nlf2.WindowHeight = 6;
  nlf2.StretchMode = 1;
  WriteSeed(folder, "fixed.nlf2", 1, WriteFixedFrameFile(nlf2, SmallPng(16, 12)));
  // The .ini seed names skin.png, which the fuzz target saves beside the description file it
  // reads.
  WriteSeed(folder, "frame.ini", 2,
            "[Info]\nver=1.0\ntitle=Seed\n[Skin]\nfile=skin.png\nupleft=10 10\nupmid=10 10\n"
            "upright=10 10\nctleft=10 10\nctright=10 10\nbtleft=10 10\nbtmid=10 10\n"
            "btright=10 10\n[Make]\npic_drawpt=10 10\nextraspace=20 20\ntransparency=1\n");
  return 0;
}
