/*
 * Saves every output format to one watermark file and reads each back, then writes bare files
 * naming formats in mixed case and older spellings and checks what each loads as; "gif" is
 * expected to load as JPEG.
 */
#include "support/test_support.h"
#include "watermark/wmt_file.h"

#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;

// Every output format survives the watermark file under its own name; the old names still read.
TEST(WmtFormat, EveryOutputFormatRoundTripsAndOldNamesStillRead) {
  TempDir dir;
  const QString path = dir.file("formats.wmt");
  for (IGPImageFormat format : kOutputFormats) {
    // Tags any failure with the format that caused it.
    SCOPED_TRACE(format->FileName);
    TWaterMarkItem item;
    item.Format = format;
    SaveWatermarkFile(path, "formats", &item);
    TWaterMarkItem loaded;
    LoadWatermarkFile(path, "formats", &loaded);
    EXPECT_EQ(loaded.Format, format);
  }
  const struct {
    const char *Text;
    IGPImageFormat Format;
  } names[] = {{"JPEG", &kJpegFormat}, {"JPG", &kJpegFormat}, {"png", &kPngFormat}, {"BMP", &kBmpFormat},
               {"webp", &kWebpFormat}, {"AVIF", &kAvifFormat}, {"Tiff", &kTiffFormat}, {"gif", &kJpegFormat}};
  for (const auto &n : names) {
    // Each pass overwrites the file with only the Format key, so that spelling alone decides the
    // loaded format.
    testsupport::WriteFile(path, QByteArray("[Watermark]\nFormat=") + n.Text + "\n");
    TWaterMarkItem loaded;
    LoadWatermarkFile(path, "formats", &loaded);
    EXPECT_EQ(loaded.Format, n.Format) << n.Text;
  }
}
