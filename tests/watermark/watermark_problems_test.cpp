// The draw analysis against what the composition really draws: each watermark it calls idle
// leaves the photo's pixels as they were, each it passes changes them.
#include "watermark/watermark_problems.h"

#include "watermark/compose.h"
#include "watermark/filled_photo.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

// One enabled text element that draws: black text in an installed font.
TWaterMarkItem DrawnText() {
  // Background, outline and shadow are all None, so each case below switches on exactly one way of
  // drawing.
  TWaterMarkItem item;
  TWaterMarkText &text = item.AddText();
  text.Enabled = true;
  text.Text = "XX";
  // An FG of 0 is a set colour, black, unlike kColorNone.
  text.FG = 0;
  text.Family = "DejaVu Sans";
  text.Size = 20;
  text.BG = text.Outline = text.Shadow = kColorNone;
  return item;
}

// The watermark is composed onto an 80 by 60 white photo. Both images are converted to ARGB32
// before comparing, so a change of format alone does not count as a change.
bool ChangesThePhoto(TWaterMarkItem &watermark) {
  const IGPImage photo = testsupport::FilledPhoto(80, 60, qRgb(255, 255, 255));
  IGPImage result;
  TJobContext context(1);
  ApplyWatermark(photo, result, &watermark, {}, context);
  return result->Pixels().convertToFormat(QImage::Format_ARGB32) != photo->Pixels().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(WatermarkProblems, IdleSettingsAreNamedAndDrawNothing) {
  const struct {
    const char *Label;
    std::function<void(TWaterMarkText &)> Change;
    const char *Named; // empty: no problem, and the photo changes
  } cases[] = {
      {"a black text", [](TWaterMarkText &) {}, ""},
      {"an outline only", [](TWaterMarkText &t) { t.FG = kColorNone; t.Outline = 0; t.OutlineW = 2; }, ""},
      {"a shadow only", [](TWaterMarkText &t) { t.FG = kColorNone; t.Shadow = 0; t.ShadowW = 3; }, ""},
      {"a box only", [](TWaterMarkText &t) { t.FG = kColorNone; t.BG = 0; }, ""},
      {"no colour at all", [](TWaterMarkText &t) { t.FG = kColorNone; },
       "Text element 0 has no fill, outline, shadow or background colour"},
      {"an outline of width 0", [](TWaterMarkText &t) { t.FG = kColorNone; t.Outline = 0; t.OutlineW = 0; },
       "Text element 0 has no fill, outline, shadow or background colour"},
      {"no text", [](TWaterMarkText &t) { t.Text.clear(); }, "Text element 0 has no text"},
      {"opacity 0", [](TWaterMarkText &t) { t.Opaque = 0; }, "Text element 0 has opacity 0"},
      {"disabled", [](TWaterMarkText &t) { t.Enabled = false; }, "No text or image element is enabled"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Label);
    TWaterMarkItem watermark = DrawnText();
    // Each case edits the single text element of a fresh watermark, so no change carries over to
    // the next case.
    c.Change(*watermark.Texts[0]);
    const QStringList problems = WatermarkDrawProblems(watermark);
    // An empty Named means the analysis must report nothing and the photo must change. Otherwise
    // there must be exactly one problem, starting with the expected text, and the photo must stay
    // untouched.
    if (!*c.Named) {
      EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
      EXPECT_TRUE(ChangesThePhoto(watermark));
      continue;
    }
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    // startsWith lets the message go on past the expected wording.
    EXPECT_TRUE(problems[0].startsWith(c.Named)) << problems[0].toStdString();
    EXPECT_FALSE(ChangesThePhoto(watermark)) << "what is called idle must draw nothing";
  }
}

TEST(WatermarkProblems, AnImageElementNamingNoPictureDrawsNothing) {
  TWaterMarkItem watermark;
  // This element is enabled but names no picture.
  watermark.AddImage().Enabled = true;
  const QStringList problems = WatermarkDrawProblems(watermark);
  ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
  EXPECT_TRUE(problems[0].startsWith("Image element 0 names no picture"));
  // The analysis and the composition must agree: the reported problem goes with an unchanged
  // photo.
  EXPECT_FALSE(ChangesThePhoto(watermark));
}

TEST(WatermarkProblems, PicturesAreLookedUpAsTheCompositionLooksThemUp) {
  TWaterMarkItem watermark;
  TWaterMarkImage &image = watermark.AddImage();
  image.Enabled = true;
  image.Image = "tessella-logo.png"; // in the bundled Images folder
  // Search finds the name in the bundled Images folder. Literal uses the name as written and
  // reports the one picture it cannot find, naming it.
  EXPECT_TRUE(WatermarkPictureProblems(watermark, TPictureLookup::Search).isEmpty());
  const QStringList literal = WatermarkPictureProblems(watermark, TPictureLookup::Literal);
  ASSERT_EQ(literal.size(), 1) << "the multi-watermark mode takes names as written";
  EXPECT_TRUE(literal[0].contains("tessella-logo.png"));
  // A disabled element is not checked, even though its picture would still not be found.
  image.Enabled = false;
  EXPECT_TRUE(WatermarkPictureProblems(watermark, TPictureLookup::Literal).isEmpty()) << "only drawn elements";
}
