/*
 * Checks that TTextStyle::FromElement copies from a text element exactly the style fields the
 * renderer draws with. The element's alphas, text, angle and opacity must not change the resulting
 * style.
 */
#include "watermark/text_style.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {

TWaterMarkText StyledElement() {
  TWaterMarkText e;
  // The assignment goes through the TTextStyle base, so designated initialisers set every style
  // field while the element's own fields stay apart.
  static_cast<TTextStyle &>(e) = {
      .Family = "Serif", .Size = 33, .Style = 1u << fsItalic, .FG = RGBToColor(1, 2, 3), .BG = RGBToColor(4, 5, 6),
      .Glow = true, .Warp = true, .Gradient = RGBToColor(7, 8, 9), .GradientM = 45, .GradientA = 0.75f,
      .Outline = RGBToColor(10, 11, 12), .OutlineW = 3, .OutlineA = 0.6f, .Shadow = RGBToColor(13, 14, 15),
      .ShadowW = 5, .ShadowA = 0.4f};
  // FGA, BGA and Text are given values that FromElement must not carry over.
  e.FGA = 0.5f;
  e.BGA = 0.25f;
  e.Text = "ignored";
  return e;
}

} // namespace

TEST(TextStyle, FromElementTakesWhatTheRendererDrawsWith) {
  const TTextStyle expected{.Family = "Serif", .Size = 33, .Style = 1u << fsItalic, .FG = RGBToColor(1, 2, 3),
                            .BG = RGBToColor(4, 5, 6), .Glow = true, .Warp = true,
                            .Gradient = RGBToColor(7, 8, 9), .GradientM = 45, .GradientA = 0.75f,
                            .Outline = RGBToColor(10, 11, 12), .OutlineW = 3.0f, .OutlineA = 0.6f,
                            .Shadow = RGBToColor(13, 14, 15), .ShadowW = 5.0f, .ShadowA = 0.4f};
  EXPECT_TRUE(TTextStyle::FromElement(StyledElement()) == expected);
}

TEST(TextStyle, ElementsDifferingOnlyInWhatTheRendererIgnoresShareAStyle) {
  TWaterMarkText other = StyledElement();
  other.FGA = 1.0f;
  other.BGA = 0;
  other.Text = "another";
  other.Angle = 30;
  other.Opaque = 0.2f;
  EXPECT_TRUE(TTextStyle::FromElement(other) == TTextStyle::FromElement(StyledElement()));
}
