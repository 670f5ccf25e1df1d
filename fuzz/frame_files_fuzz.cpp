// Feeds arbitrary bytes to the three frame-file readers and composes whatever they accept onto a
// small picture. The first byte picks the format: 0 ".nlf", 1 ".nlf2", 2 ".ini" (written to a
// file beside a small skin picture named "skin.png"). Only the program's own errors may come out.
#include "core/base/errors.h"
#include "processing/frames/frame_compose.h"
#include "processing/frames/frame_readers.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace tessella;

namespace {

struct TFuzzWorld {
  QTemporaryDir Dir;
  QString Description;
  IGPImage Picture;
};

TFuzzWorld *gWorld = nullptr;

IGPImage MakeGradient(int width, int height) {
  IGPImage image = CreateBitmap(width, height);
  for (int y = 0; y < height; ++y) {
    uint32_t *line = image->ScanLine(y);
    for (int x = 0; x < width; ++x)
      line[x] = 0xFF000000u | uint32_t(x * 5) << 16 | uint32_t(y * 7) << 8;
  }
  return image;
}

void FrameDescription(const QByteArray &bytes) {
  QFile file(gWorld->Description);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    abort();
  file.write(bytes);
  file.close();
  ApplyFrameDescription(gWorld->Picture, gWorld->Description);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  gWorld = new TFuzzWorld;
  gWorld->Description = gWorld->Dir.filePath(QStringLiteral("fuzz.ini"));
  gWorld->Picture = MakeGradient(37, 23);
  MakeGradient(30, 30)->Pixels().save(gWorld->Dir.filePath(QStringLiteral("skin.png")));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  try {
    switch (data[0] % 3) {
    case 0:
      if (auto info = ParseScalableFrameFile(TFrameFileBytes(bytes, QStringLiteral("f.nlf"))))
        ComposeScalableFrame(gWorld->Picture, *info);
      break;
    case 1:
      if (auto info = ParseFixedFrameFile(TFrameFileBytes(bytes, QStringLiteral("f.nlf2"))))
        ComposeFixedFrame(gWorld->Picture, *info);
      break;
    default:
      FrameDescription(bytes);
    }
  } catch (const ETessellaError &) {
    // A clear error is a correct answer to a damaged file.
  }
  return 0;
}
