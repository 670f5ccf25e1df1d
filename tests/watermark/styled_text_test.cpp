/*
 * Renders styled text with RenderStyledText and checks the result against Qt's own font metrics
 * for the same family and pixel size. The canvas should be the measured box truncated plus one,
 * with effects adding room and huge widths or texts clipped to 16384 pixels on an edge. Ink boxes
 * and alphas come from the shared probes, and thresholds on alpha keep antialiased fringes from
 * moving them. The glow is compared with a reference drawn as layered strokes, and the last test
 * repeats a huge line in a child process with little address space.
 */
#include "watermark/styled_text.h"
#include "watermark/text_to_path.h"
#include "ink_probes.h"
#include "support/address_space.h"

#include <QFont>
#include <QFontMetricsF>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::Alpha;
using testsupport::Ink;
using testsupport::kFamily;

namespace {

// Every test starts from this style: a 40-pixel red fill in the probes' family and no effects, so
// each test changes only what it checks.
TTextStyle Style() {
  TTextStyle s;
  s.Family = kFamily;
  s.Size = 40;
  s.FG = RGBToColor(255, 0, 0);
  return s;
}

// Ink height of the column band [x0, x1).
int InkHeight(const IGPImage &img, int x0, int x1) {
  // These start inverted, so a band with no ink gives bottom - top + 1 = -Height rather than a
  // height of zero.
  int top = img->Height(), bottom = -1;
  for (int y = 0; y < img->Height(); ++y)
    for (int x = x0; x < x1; ++x)
      if (Alpha(img, x, y) > 64) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom - top + 1;
}

} // namespace

TEST(StyledText, CanvasIsTheMeasuredBoxPlusOneAndTextStartsTwoPixelsDown) {
  // The expected width is the font's advance truncated plus one: an advance of 27.6 gives a canvas
  // 28 pixels wide.
  const IGPImage plain = RenderStyledText("H", Style());
  QFont font(kFamily);
  font.setPixelSize(40);
  const QFontMetricsF m(font);
  EXPECT_EQ(plain->Width(), static_cast<int>(m.horizontalAdvance("H")) + 1);
  EXPECT_EQ(plain->Height(), static_cast<int>(m.height()) + 1);
  // A capital's ink should start 2 pixels down plus the gap between ascent and cap height, within
  // a pixel.
  EXPECT_NEAR(Ink(plain, 128).top(), 2 + m.ascent() - m.capHeight(), 1.0);

  TTextStyle italic = Style();
  // Bit 1 is italic here, and the slant adds 0.16 of the line height to the width before
  // truncation.
  italic.Style = 1u << 1;
  EXPECT_EQ(RenderStyledText("H", italic)->Width(),
            static_cast<int>(m.horizontalAdvance("H") + 0.16 * m.height()) + 1);

  const IGPImage two = RenderStyledText("H\nHH", Style());
  // The first line takes a full line spacing and the last only its height, and the width is that
  // of the widest line, HH.
  EXPECT_EQ(two->Height(), static_cast<int>(m.lineSpacing() + m.height()) + 1);
  EXPECT_EQ(two->Width(), static_cast<int>(m.horizontalAdvance("HH")) + 1);
}

TEST(StyledText, ShadowOfWidthFourMovesTwoPixelsAndEnlargesTheCanvas) {
  TTextStyle s = Style();
  // With no fill and no outline or shadow, nothing is drawn, and this canvas is the baseline for
  // the shadow's growth.
  s.FG = kColorNone;
  const IGPImage none = RenderStyledText("I", s);
  EXPECT_TRUE(Ink(none).isEmpty()) << "no fill, outline or shadow: nothing drawn";

  s.Shadow = RGBToColor(0, 0, 255);
  s.ShadowW = 4;
  s.ShadowA = 1.0f;
  const IGPImage shadowOnly = RenderStyledText("I", s);
  // A shadow of width 4 moves by half its width, 2 pixels, and grows each canvas edge by the same
  // 2.
  EXPECT_EQ(shadowOnly->Width(), none->Width() + 2);
  EXPECT_EQ(shadowOnly->Height(), none->Height() + 2);

  const IGPImage fillOnly = RenderStyledText("I", Style());
  const QRect fillInk = Ink(fillOnly, 128), shadowInk = Ink(shadowOnly, 128);
  // The shadow's ink is compared with the filled render of the same letter, because the render
  // without a fill has no ink to compare.
  EXPECT_NEAR(shadowInk.left() - fillInk.left(), 2, 1);
  EXPECT_NEAR(shadowInk.top() - fillInk.top(), 2, 1);
}

TEST(StyledText, HollowOutlineLeavesTheLettersEmpty) {
  TTextStyle s = Style();
  s.FG = kColorNone;
  s.Outline = RGBToColor(0, 0, 0);
  s.OutlineW = 3;
  s.Size = 80;
  const IGPImage hollow = RenderStyledText("I", s);
  TTextStyle filled = Style();
  filled.Size = 80;
  // The filled render at alpha 200 locates the stem, and the hollow render must be clear at its
  // centre and inked at its left edge.
  const QRect stem = Ink(RenderStyledText("I", filled), 200);
  ASSERT_FALSE(stem.isEmpty());
  const QPoint centre = stem.center();
  EXPECT_EQ(Alpha(hollow, centre.x(), centre.y()), 0) << "inside the stem";
  EXPECT_GT(Alpha(hollow, stem.left(), centre.y()), 100) << "on the outline";
}

TEST(StyledText, GradientAlphaFadesTheFillAlongItsAngle) {
  TTextStyle solid = Style();
  solid.Size = 60;
  // With GradientA 1 the far end of the gradient stays opaque, so both ends read 255.
  solid.GradientA = 1.0f;
  const IGPImage a = RenderStyledText("IIIIIIII", solid);
  const QRect ink = Ink(a, 200);
  const int y = ink.center().y();
  // This takes the strongest alpha within 8 pixels on either side, clamped to the canvas, so a
  // sample that falls in the gap between two letters still finds ink.
  auto alphaNear = [&](const IGPImage &img, int x) {
    int best = 0;
    for (int dx = -8; dx <= 8; ++dx)
      best = std::max(best, Alpha(img, std::clamp(x + dx, 0, img->Width() - 1), y));
    return best;
  };
  EXPECT_EQ(alphaNear(a, ink.left() + 4), 255);
  EXPECT_EQ(alphaNear(a, ink.right() - 4), 255);

  TTextStyle fading = solid;
  fading.GradientA = 0.0f;
  // With GradientM 0 the fade runs from left to right: the left end stays above 200 and the right
  // end drops below 60.
  fading.GradientM = 0; // left to right
  const IGPImage b = RenderStyledText("IIIIIIII", fading);
  EXPECT_GT(alphaNear(b, ink.left() + 4), 200);
  EXPECT_LT(alphaNear(b, ink.right() - 4), 60);
}

TEST(StyledText, WarpShrinksTheRightEndToFortyPercent) {
  TTextStyle s = Style();
  s.Size = 60;
  s.Warp = true;
  const IGPImage img = RenderStyledText("IIIIIIIIII", s);
  const QRect ink = Ink(img, 64);
  // A 6-column band at the left is compared with a 4-column band at the right end; the warp should
  // leave the right about 0.4 of the left, within 0.08.
  const double left = InkHeight(img, ink.left(), ink.left() + 6);
  const double right = InkHeight(img, ink.right() - 3, ink.right() + 1);
  EXPECT_NEAR(right / left, 0.4, 0.08);
}

TEST(StyledText, MissingFamilyFallsBackToAnOutlineOfTheWholeText) {
  TTextStyle s = Style();
  s.Family = "No Such Family 123";
  s.Size = 30;
  const IGPImage img = RenderStyledText("Hi", s);
  // TextToPath reports the text's measured box in rect, and the canvas must be that box truncated
  // plus one, as it is for a family that is found.
  QRectF rect;
  const QPainterPath path = TextToPath("Hi", s, {0, 0}, rect);
  EXPECT_EQ(img->Width(), static_cast<int>(rect.width()) + 1);
  EXPECT_EQ(img->Height(), static_cast<int>(rect.height()) + 1);
  // The outline starts at its first point: the first letter is complete.
  const QRectF full = path.boundingRect();
  // The outline must start within the first quarter of its width so the first letter is drawn
  // whole, and the ink must span more than half the canvas.
  EXPECT_LT(full.left(), rect.width() * 0.25);
  const QRect ink = Ink(img, 128);
  EXPECT_LT(ink.left(), img->Width() / 4);
  EXPECT_GT(ink.width(), img->Width() / 2);
}

namespace {

// The glow as layered strokes of widths 0, 0.6, ... drawn one by one, on the canvas the renderer
// chose: the reference the renderer's shortcut must match.
QImage LayeredGlow(const QString &text, const TTextStyle &s, QSize canvas) {
  // The text is laid out with its baseline 2 pixels below the top plus the ascent, the same offset
  // the renderer's canvas test expects.
  QFont font(s.Family);
  font.setPixelSize(s.Size);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addText(0, 2 + QFontMetricsF(font).ascent(), font, text);
  QImage image(canvas, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QColor colour = QColor::fromRgb(0, 0, 255);
  // The outline alpha applies to every layer, so overlapping layers build toward opaque.
  colour.setAlpha(static_cast<int>(std::lround(s.OutlineA * 255)));
  // There is one stroke for each whole unit of OutlineW, with widths 0, 0.6, 1.2 and so on: a
  // width of 20 gives 20 strokes, up to 11.4 pixels wide.
  for (int i = 0; i < std::lround(s.OutlineW); ++i) {
    QPen pen(colour, i * 0.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.strokePath(path, pen);
  }
  return image;
}

// This returns the largest absolute difference over all four 8-bit channels of any pixel. The loop
// runs over a's size, so b must be at least as large.
int LargestChannelDifference(const QImage &a, const QImage &b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int((a.pixel(x, y) >> shift) & 0xFF) - int((b.pixel(x, y) >> shift) & 0xFF)));
  return largest;
}

} // namespace

TEST(StyledText, WideGlowMatchesItsLayeredStrokes) {
  TTextStyle s = Style();
  s.Size = 24;
  s.FG = kColorNone;
  s.Glow = true;
  s.Outline = RGBToColor(0, 0, 255);
  // Two alphas and two widths are tried, and the width of 150 sets the renderer's shortcut against
  // 150 separate stroke layers.
  for (const float alpha : {0.5f, 0.1f})
    for (const float width : {20.0f, 150.0f}) {
      s.OutlineA = alpha;
      s.OutlineW = width;
      const IGPImage glow = RenderStyledText("Hx", s);
      const QImage reference = LayeredGlow("Hx", s, glow->Pixels().size());
      // Layers blended in 8 bits stop a few steps short of opaque; the shortcut reaches it.
      EXPECT_LE(LargestChannelDifference(glow->Pixels(), reference), 4) << "alpha " << alpha << ", width " << width;
    }
}

TEST(StyledText, HugeEffectWidthsStayWithinTheCanvas) {
  TTextStyle s = Style();
  s.FG = kColorNone;
  s.Outline = RGBToColor(0, 0, 255);
  // A width near 2e9 pixels must be bounded rather than overflow, and a stroke that wide must then
  // fill both corners with the solid outline colour.
  s.OutlineW = 2e9f;
  for (const bool glow : {false, true}) {
    s.Glow = glow;
    const IGPImage img = RenderStyledText("H", s);
    EXPECT_EQ(img->Pixels().pixel(0, 0), 0xFF0000FFu) << "a stroke that wide covers every pixel";
    EXPECT_EQ(img->Pixels().pixel(img->Width() - 1, img->Height() - 1), 0xFF0000FFu);
  }

  TTextStyle shadow = Style();
  shadow.Shadow = RGBToColor(0, 255, 0);
  shadow.ShadowW = 1e9f;
  const IGPImage moved = RenderStyledText("H", shadow);
  // Even with a shadow offset of about 5e8 pixels, the canvas stays within 16384 pixels wide and
  // 2^25 pixels in area.
  EXPECT_LE(moved->Width(), 16384);
  EXPECT_LE(int64_t(moved->Width()) * moved->Height(), int64_t(1) << 25);
  // A shadow that far away falls off the canvas, so the ink matches the plain render.
  EXPECT_EQ(Ink(moved, 128), Ink(RenderStyledText("H", Style()), 128)) << "the shadow lies beyond the canvas";
}

TEST(StyledText, TextLongerThanAnyPhotoDrawsItsBeginning) {
  TTextStyle s = Style();
  s.Size = 49;
  // 65536 characters at 49 pixels are far wider than 16384, so the canvas is clipped at that
  // width.
  const QString model = QString(65536, QLatin1Char('W'));
  const IGPImage img = RenderStyledText(model, s);
  EXPECT_EQ(img->Width(), 16384);
  EXPECT_FALSE(Ink(img, 128).isEmpty());
  EXPECT_GT(Ink(img, 128).right(), 16300) << "the text runs on to the clipped edge";

  // 4000 one-letter lines are taller than 16384 pixels, so the height is clipped the same way.
  const QString lines = QStringList(4000, QStringLiteral("W")).join(QLatin1Char('\n'));
  const IGPImage tall = RenderStyledText(lines, s);
  EXPECT_EQ(tall->Height(), 16384);
}

namespace {

// In a child process with little address space left: draws a line of 200,000 characters and
// tells its width on stderr.
[[noreturn]] void DrawAHugeLineInLittleMemory() {
  // The string is built before the limit is set, so only the rendering has to fit in the 256 MiB
  // of room left.
  const QString line(200000, QLatin1Char('W'));
  testsupport::LimitAddressSpaceToRoom(int64_t(256) << 20);
  const IGPImage img = RenderStyledText(line, Style());
  std::fprintf(stderr, "drawn %d wide\n", img->Width());
  // The child exits with code 0 so that EXPECT_EXIT can match the width printed on stderr.
  std::exit(0);
}

} // namespace

// What lies past the widest canvas cannot show: a line far longer is drawn from its beginning
// without shaping or outlining the rest.
TEST(StyledText, AHugeLineCostsNoMoreThanWhatCanShow) {
  const IGPImage huge = RenderStyledText(QString(200000, QLatin1Char('W')), Style());
  // 500 W characters already run past 16384 pixels, so the huge line's clipped canvas must match
  // this one pixel for pixel.
  const IGPImage start = RenderStyledText(QString(500, QLatin1Char('W')), Style()); // drawn whole, past the canvas
  EXPECT_EQ(huge->Width(), 16384);
  EXPECT_TRUE(huge->Pixels() == start->Pixels()) << "the same pixels as a line that also runs past the canvas";
  // The child starts afresh: a forked copy of this process would inherit the font system's locks.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Under the address-space limit the child must still print a width of 16384 and exit normally.
  EXPECT_EXIT(DrawAHugeLineInLittleMemory(), testing::ExitedWithCode(0), "drawn 16384 wide");
}
