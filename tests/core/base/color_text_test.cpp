/*
 * Checks colour text both ways. TextToColor reads a hex colour after any one first character, cl
 * names in any case, and None. Any text it cannot read becomes kColorNone, which ColorToText
 * writes as "None", and hex is always written in upper case.
 */
#include "core/base/color_text.h"

#include <gtest/gtest.h>

using namespace tessella;

TEST(ColorText, BothWays) {
  const struct {
    const char *text;
    TColor color;
    const char *written;
  } cases[] = {
      {"#FF0000", RGBToColor(255, 0, 0), "#FF0000"},
      {"#0a1b2c", RGBToColor(0x0a, 0x1b, 0x2c), "#0A1B2C"},
      {"xFF8000", RGBToColor(255, 128, 0), "#FF8000"}, // the first character is ignored
      {"clRed", RGBToColor(255, 0, 0), "#FF0000"},
      {"CLNAVY", RGBToColor(0, 0, 128), "#000080"},
      {"None", kColorNone, "None"},
      {"none", kColorNone, "None"},
      {"#GG0000", kColorNone, "None"},
      {"#12", kColorNone, "None"},
      {"", kColorNone, "None"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToColor(c.text), c.color);
    EXPECT_EQ(ColorToText(c.color), c.written);
  }
}

TEST(ColorText, SystemColoursResolveThroughTheDefaultTable) {
  // A system colour name reads as a negative TColor, which is written through the default table as
  // a hex colour.
  const TColor btnFace = TextToColor("clBtnFace");
  EXPECT_LT(btnFace, 0);
  EXPECT_EQ(ColorToText(btnFace), "#F0F0F0");
  EXPECT_EQ(ColorToGP(TextToColor("clWindowText")), 0xFF000000u);
  // ColorToGP puts alpha in the top byte: alpha 0x80 with 1, 2, 3 gives 0x80010203, and the
  // default alpha is 0xFF.
  EXPECT_EQ(ColorToGP(RGBToColor(1, 2, 3), 0x80), 0x80010203u);
}
