/*
 * Tests ParseWidget, which finds a single widget element in a text and fills a TWidget from its
 * attributes and content. It returns false when there is no widget, when the content is empty or
 * when there is more than one. It throws ETessellaError on malformed markup, on unreadable
 * booleans, on entity declarations and on nesting beyond a limit.
 */
#include "core/base/errors.h"
#include "watermark/widget_markup.h"

#include <gtest/gtest.h>

using namespace tessella;

TEST(ParseWidget, RecognisesExactlyOneWidgetWithContent) {
  const struct {
    const char *text;
    bool isWidget;
    const char *data;
  } cases[] = {
      {"<widget type=\"barcode\" encode=\"EAN13\">9501101530003</widget>", true, "9501101530003"},
      {"before <widget type=\"barcode\">A&amp;B</widget> after", true, "A&B"},
      {"<WIDGET type=\"barcode\">x</WIDGET>", false, ""}, // XML names are case-sensitive
      {"<widget type=\"barcode\"><name/></widget>", true, "<name/>"},
      {"<widget type=\"barcode\"></widget>", false, ""},
      {"<widget type=\"barcode\">1</widget><widget type=\"barcode\">2</widget>", false, ""},
      {"plain text", false, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    TWidget w;
    // Data is set beforehand so a text that is not a widget can show that ParseWidget leaves the
    // structure untouched.
    w.Data = "untouched";
    EXPECT_EQ(ParseWidget(c.text, w), c.isWidget);
    EXPECT_EQ(w.Data, c.isWidget ? QString(c.data) : QString("untouched"));
  }
}

TEST(ParseWidget, AttributesInAnyCaseWithDefaults) {
  TWidget w;
  ASSERT_TRUE(ParseWidget("<widget TYPE=\"calendar\" Encode=\"Code128\" WIDTH=\"320\" height=\"abc\" "
                          "LaBeLeD=\"TRUE\" FrameSize=\"7\" ECC=\"q\" other=\"1\">x</widget>",
                          w));
  EXPECT_EQ(w.Widget, "calendar");
  EXPECT_EQ(w.Encode, "Code128");
  EXPECT_EQ(w.Width, 320);
  // A height of abc does not parse and falls back to 150, the same default that an absent width
  // gets below.
  EXPECT_EQ(w.Height, 150);
  EXPECT_TRUE(w.Labeled);
  EXPECT_EQ(w.FrameSize, 7);
  EXPECT_EQ(w.Ecc, "q");

  TWidget d;
  ASSERT_TRUE(ParseWidget("<widget type=\"barcode\" labeled=\"0\">x</widget>", d));
  EXPECT_EQ(d.Width, 150);
  EXPECT_EQ(d.Height, 150);
  EXPECT_FALSE(d.Labeled);
  EXPECT_EQ(d.FrameSize, 0);
  EXPECT_TRUE(d.Encode.isEmpty());
  EXPECT_TRUE(d.Ecc.isEmpty());
}

TEST(ParseWidget, MalformedMarkupAndBadBooleansRaise) {
  TWidget w;
  EXPECT_THROW(ParseWidget("<widget type=\"barcode\">x</b></widget>", w), ETessellaError);
  EXPECT_THROW(ParseWidget("<widget labeled=\"maybe\">x</widget>", w), ETessellaError);
  // A document type that declares an entity is refused rather than resolved.
  EXPECT_THROW(ParseWidget("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><widget>&e;</widget>", w),
               ETessellaError);
}

TEST(ParseWidget, DeepNestingIsRefusedBeforeATreeIsBuilt) {
  const auto nested = [](int depth) {
    return QString("<b>").repeated(depth) + "<widget type=\"barcode\">1</widget>" + QString("</b>").repeated(depth);
  };
  TWidget w;
  EXPECT_TRUE(ParseWidget(nested(20), w)) << "ordinary nesting still parses";
  EXPECT_EQ(w.Data, "1");
  // Depth 20 parses, while 40 and 200000 must raise, the second before any tree is built.
  for (const int depth : {40, 200000}) {
    SCOPED_TRACE(depth);
    EXPECT_THROW(ParseWidget(nested(depth), w), ETessellaError);
  }
  // 200000 unclosed opening tags followed by a stray end tag must raise as well.
  const QString unclosed = QString("<b>").repeated(200000) + "</widget>";
  EXPECT_THROW(ParseWidget(unclosed, w), ETessellaError);
}
