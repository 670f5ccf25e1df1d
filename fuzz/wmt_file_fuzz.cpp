// Feeds arbitrary bytes to the .wmt reader as a watermark file and composes whatever it reads
// onto a small photo.
#include "fuzz_world.h"
#include "watermark/compose.h"
#include "watermark/wmt_file.h"

#include <cstddef>
#include <cstdint>

using namespace tessella;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = fuzzworld::WriteScratch(QStringLiteral("fuzz.wmt"), fuzzworld::Input(data, size));
  fuzzworld::Tolerate([&] {
    TWaterMarkItem item;
    LoadWatermarkFile(path, QStringLiteral("fuzz"), &item);
    const IGPImage photo = CreateBitmap(64, 48);
    IGPImage result;
    TJobContext context;
    ApplyWatermark(photo, result, &item, {}, context);
  });
  return 0;
}
