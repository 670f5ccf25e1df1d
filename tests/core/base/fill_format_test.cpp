/*
 * Checks FillFormat, which fills printf-style conversions in a translated text with a list of
 * QVariant values, in order.
 */
#include "core/base/translate.h"

#include <gtest/gtest.h>

using namespace tessella;

// Worked rows: %4x pads 0x110 with a space to "0x 110", and a string value for %4x goes in as it
// is. A second %d with no value stays as text, a %d inside an inserted value is not filled again,
// and %% gives %.
TEST(FillFormat, FillsPrintfConversionsInOrder) {
  const struct {
    const char *Format;
    std::initializer_list<QVariant> Values;
    const char *Expected;
  } cases[] = {
      {"Processed %d of %d.", {3, qsizetype(20)}, "Processed 3 of 20."},
      {"Time: %.3fs", {1.23456}, "Time: 1.235s"},
      {"Time: %.3fs", {0}, "Time: 0.000s"},
      {"[%s -> %s]", {QString("a.jpg"), QString("b.jpg")}, "[a.jpg -> b.jpg]"},
      {"No 0x%4x in EXIF Properties", {0x110}, "No 0x 110 in EXIF Properties"},
      {"No 0x%4x in EXIF Properties", {QString("A401")}, "No 0xA401 in EXIF Properties"},
      {"%X", {255}, "FF"},
      {"Watermark(px): %dx%d", {640, 480}, "Watermark(px): 640x480"},
      {"100%% of %d", {7}, "100% of 7"},
      {"%d and %d", {1}, "1 and %d"},
      {"%s", {QString("%d stays text")}, "%d stays text"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FillFormat(QString::fromUtf8(c.Format), c.Values), QString::fromUtf8(c.Expected)) << c.Format;
}
