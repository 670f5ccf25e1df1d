// Expands a hostile text with hostile EXIF values, as a watermark text and as a rename rule. The
// input is split at NUL bytes: the text first, then one value per EXIF tag of the table below.
#include "fuzz_world.h"
#include "macros/macro_expand.h"

#include <array>
#include <cstddef>
#include <cstdint>

using namespace tessella;

namespace {
// Model, Make, DateTimeOriginal, ExposureTime, FNumber, ISO, Artist, Copyright.
constexpr std::array<uint32_t, 8> kTags = {0x0110, 0x010F, 0x9003, 0x829A, 0x829D, 0x8827, 0x013B, 0x8298};
QString gSource;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  fuzzworld::Init(argc, argv);
  gSource = fuzzworld::WriteScratch(QStringLiteral("photo.jpg"), QByteArray("x"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QList<QByteArray> parts = fuzzworld::Input(data, size).split('\0');
  TExifValues exif;
  for (size_t i = 0; i < kTags.size() && qsizetype(i + 1) < parts.size(); ++i)
    exif[kTags[i]] = QString::fromUtf8(parts[qsizetype(i + 1)]);
  const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
  const QString text = QString::fromUtf8(parts[0]);
  fuzzworld::Tolerate([&] {
    ExpandTextMacros(text, &exif, gSource, now);
    ExpandRenameMacros(text, exif, gSource, true);
  });
  return 0;
}
