/*
 * Round-trips .wmt files, which are INI text, through LoadWatermarkFile and SaveWatermarkFile. The
 * tests are driven by the field tables, so every row of the item, relative-size and text-style
 * tables is checked. They cover defaults, keys written only when set, value limits, inheritance
 * from the item and from earlier elements, key order, quoting, element counts, warnings, and
 * byte-for-byte saves. The helpers load under the name w, save into a temporary folder and compare
 * files as normalised lines. The Changed overloads move a field of any type off its default by an
 * amount tied to its table position.
 */
#include "core/config/ini_file.h"
#include "support/test_support.h"
#include "watermark/relative_size_fields.h"
#include "watermark/text_style_fields.h"
#include "watermark/watermark_fields.h"
#include "watermark/wmt_file.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A path that does not exist yields an item of defaults, which several tests use as a starting
// point.
TWaterMarkItem Load(const QString &path) {
  TWaterMarkItem item;
  LoadWatermarkFile(path, "w", &item);
  return item;
}

// Saves the item into dir; returns the file's path.
QString Save(const TempDir &dir, TWaterMarkItem &item) {
  // The file name is always saved.wmt, so a second Save into the same folder overwrites the first.
  const QString path = dir.file("saved.wmt");
  SaveWatermarkFile(path, "saved", &item);
  return path;
}

// The temporary folder is removed on return, after the file has been read back.
TWaterMarkItem SaveAndLoad(TWaterMarkItem &item) {
  TempDir dir;
  return Load(Save(dir, item));
}

// The sections and "key=value" lines of a .wmt text, with line endings, blank lines and a value's
// surrounding quotes set aside, so a hand-written file compares with a written one. One string, so
// that a failure shows the lines that differ.
std::string Lines(const QByteArray &text) {
  QStringList lines;
  // The text is split on LF or CRLF and empty lines are dropped, so blank lines and line endings
  // do not count.
  for (QString line : QString::fromUtf8(text).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts)) {
    // Only a key=value line whose key holds no [ and whose whole value is quoted loses its outer
    // quotes: Caption="Mine" becomes Caption=Mine, while a section header is left alone.
    line.replace(QRegularExpression("^([^=\\[]+)=\"(.*)\"$"), "\\1=\\2");
    lines << line;
  }
  return lines.join('\n').toStdString();
}

// The lines of the file the loaded watermark saves as.
std::string SavedLines(const QString &path) {
  // The file is loaded and saved again, so the lines show what the writer makes of what the reader
  // took.
  TWaterMarkItem item = Load(path);
  TempDir dir;
  return Lines(testsupport::ReadFile(Save(dir, item)));
}

// Each overload returns a value off its default, shifted by the field's position n so that two
// fields of one type get different values: an int field at position 3 gets its default plus 103.
bool Changed(bool v, int) { return !v; }
int Changed(int v, int n) { return v + 100 + n; }
float Changed(float v, int n) { return v + 0.25f * n; }
QString Changed(const QString &, int n) { return QString("Family %1").arg(n); }
// This toggles italic and strikeout, so any style differs from the one it is given.
TGPFontStyle Changed(TGPFontStyle v, int) { return v ^ ((1u << fsItalic) | (1u << fsStrikeout)); }
// A fit rule of (1000 + n) by (700 + n) with enlarging allowed differs from an unset resize.
TResizeRule Changed(const TResizeRule &, int n) { return {TResizeRule::TKind::Fit, 1000 + n, 700 + n, true}; }

// A style whose every field differs from what a section without the key reads, so a field the
// writer or the reader leaves out comes back different. Its colours are all set or all None.
TWaterMarkTextStyle DistinctStyle(bool coloursSet) {
  TWaterMarkTextStyle style;
  int n = 0;
  // n counts every field, whatever its kind, so colours and numbers each take distinct values.
  for (const TTextStyleField &field : TextStyleFields()) {
    ++n;
    if (field.Kind == sfColor)
      MemberOf<TColor>(field, style) = coloursSet ? RGBToColor(n, 2 * n, 3 * n) : kColorNone;
    else if (field.Kind == sfWidth) // whole pixels, as the file keeps them
      MemberOf<float>(field, style) = float(Changed(0, n));
    else
      VisitMember(field, [&](const auto &m) { style.*m.Field = Changed(m.Default, n); });
  }
  return style;
}

void ExpectSameStyle(const TWaterMarkTextStyle &actual, const TWaterMarkTextStyle &expected) {
  // Fields are compared one by one so that a failure names the key that differs.
  for (const TTextStyleField &field : TextStyleFields())
    VisitMember(field, [&](const auto &m) { EXPECT_EQ(actual.*m.Field, expected.*m.Field) << field.Key; });
}

} // namespace

// The [Watermark] table's defaults as a file writes them, and a missing file loads them all.
TEST(WmtFile, MissingFileLoadsEveryItemDefault) {
  const std::pair<const char *, const char *> expected[] = {
      {"Enabled", "0"},     {"Caption", "Untitled"},  {"Catalog", "1"},    {"HMargin", "0"},
      {"VMargin", "0"},     {"HOffset", "0"},         {"VOffset", "0"},    {"Location", "4"},
      {"Angle", "0"},       {"Scale", "1"},           {"Opaque", "0.1"},   {"Tiled", "0"},
      {"KeepExif", "1"},    {"Quality", "75"},        {"Format", "JPEG"},  {"PreProcess", ""},
      {"Process", ""},      {"PostProcess", ""},      {"RenameRule", "<name/>_mark<ext/>"},
      {"StripGps", "0"},    {"KeepCopyright", "0"},   {"ToSrgb", "0"},     {"MaxKilobytes", "0"},
      {"Resize", ""},       {"Creator", ""},          {"CopyrightNotice", ""}, {"CreditLine", ""},
      {"WebStatement", ""}, {"LicensorUrl", ""},      {"UsageTerms", ""},  {"DataMining", ""},
      {"TileHGap", "0"},    {"TileVGap", "0"},
  };
  // The table must hold exactly the listed keys in this order, so a new field fails this test
  // until its default is added here.
  const std::span<const TItemField> fields = WatermarkFields();
  ASSERT_EQ(fields.size(), std::size(expected));
  TempDir dir;
  const TWaterMarkItem item = Load(dir.file("missing.wmt"));
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].Key);
    EXPECT_STREQ(fields[i].Key, expected[i].first);
    // ItemFieldDefaultText gives the table's default as text, and ItemFieldText gives the loaded
    // item's value the same way; both must equal the listed text.
    EXPECT_EQ(ItemFieldDefaultText(fields[i]), expected[i].second);
    EXPECT_EQ(ItemFieldText(fields[i], item), expected[i].second);
  }
  EXPECT_EQ(item.Name, "w");
  // These fields are checked directly on the item rather than through the table.
  EXPECT_EQ(item.Catalog, wmtImage);
  EXPECT_EQ(item.Location, ptCenter);
  EXPECT_EQ(item.Opaque, 0.1f);
  EXPECT_EQ(item.Format, &kJpegFormat);
  EXPECT_EQ(item.Text, "Text Watermark");
  EXPECT_EQ(item.FG, kColorNone);
  EXPECT_EQ(item.FGA, 1.0f);
  EXPECT_EQ(item.BG, kColorNone);
  EXPECT_EQ(item.Family, "Tahoma");
  EXPECT_EQ(item.Size, 16);
  EXPECT_EQ(item.Style, 0u);
  EXPECT_TRUE(item.Images.empty());
  EXPECT_TRUE(item.Texts.empty());
}

// Every [Watermark] field set away from its default is written and read back; the choices
// written only when made are absent from a file of defaults.
TEST(WmtFile, EveryWatermarkFieldSurvivesSaveAndLoad) {
  TempDir dir;
  TWaterMarkItem item = Load(dir.file("missing.wmt"));
  // This file holds only defaults and is checked below for the keys a save always writes.
  const QString defaults = Save(dir, item);
  int n = 0;
  for (const TItemField &field : WatermarkFields()) {
    ++n;
    // Enums and the format take a fixed other choice, strings take "value" plus the field's
    // position, and other types go through Changed.
    VisitMember(field, [&](const auto &m) {
      using T = std::decay_t<decltype(m.Default)>;
      if constexpr (std::is_same_v<T, TWaterMarkType>)
        item.*m.Field = wmtText;
      else if constexpr (std::is_same_v<T, TPosType>)
        item.*m.Field = ptBottomRight;
      else if constexpr (std::is_same_v<T, IGPImageFormat>)
        item.*m.Field = &kPngFormat;
      else if constexpr (std::is_same_v<T, QString>)
        item.*m.Field = QString("value%1").arg(n);
      else
        item.*m.Field = Changed(m.Default, n);
    });
    // A key appears in the file of defaults only when its row is written always; the other rows
    // are written only when changed.
    EXPECT_EQ(TIniFile(defaults).ValueExists("Watermark", field.Key), field.Write == ifwAlways) << field.Key;
  }
  const TWaterMarkItem back = SaveAndLoad(item);
  for (const TItemField &field : WatermarkFields()) {
    // This guards the test itself: a value left at its default would pass the round trip without
    // proving anything.
    EXPECT_NE(ItemFieldText(field, item), ItemFieldDefaultText(field)) << field.Key;
    EXPECT_EQ(ItemFieldText(field, back), ItemFieldText(field, item)) << field.Key;
  }
}

// Each declared limit as a pass/fail pair: its bounds load quietly, a step beyond either is
// reported, in the item's section and in an element's.
TEST(WmtFile, EachDeclaredLimitIsAPassFailPair) {
  TempDir dir;
  // The keys and limits of all three tables are collected here, and keys without a range are
  // skipped below.
  std::vector<std::pair<const char *, TValueLimits>> limited;
  for (const TItemField &field : WatermarkFields())
    limited.emplace_back(field.Key, field.Limits);
  for (const TRelativeSizeField &field : RelativeSizeFields())
    limited.emplace_back(field.Key, field.Limits);
  for (const TTextStyleField &field : TextStyleFields())
    limited.emplace_back(field.Key, field.Limits);
  int checked = 0;
  for (const auto &[key, limits] : limited) {
    // Any() marks a field without bounds, which has no pass/fail pair to check.
    if (limits.Any())
      continue;
    ++checked;
    for (const char *section : {"Watermark", "Text_0"})
      for (const auto &[value, reported] : {std::pair{limits.Low, false}, std::pair{limits.High, false},
                                            std::pair{limits.Low - 1, true}, std::pair{limits.High + 1, true}}) {
        SCOPED_TRACE(QString("[%1] %2=%3").arg(section, key).arg(value).toStdString());
        // The file declares one text element so that Text_0 is read. Values are written with 17
        // significant digits so each bound is reached exactly.
        const QString path = WriteFile(dir.file("limit.wmt"), QString("[Text]\nCount=1\n[%1]\n%2=%3\n")
                                                                  .arg(section, key, QString::number(value, 'g', 17))
                                                                  .toUtf8());
        TCollectedErrors warnings;
        TWaterMarkItem item;
        LoadWatermarkFile(path, "w", &item, &warnings);
        // Each bound must load quietly, while one step below Low or above High must give exactly
        // one "lies outside" warning.
        EXPECT_EQ(warnings.Messages().filter("lies outside").size(), reported ? 1 : 0)
            << warnings.Messages().join('\n').toStdString();
      }
  }
  // This count pins how many keys carry a range, so adding or dropping a limit shows up here.
  EXPECT_EQ(checked, 20) << "the keys with a range: placement, scale, opacity, angle, strokes, size, "
                            "relative sizes, the file size target and the tile gaps";
}

TEST(WmtFile, ElementsInheritFromTheItemAndFromEachOther) {
  TempDir dir;
  // Image elements take the item's values and the Image section's. Text elements continue from the
  // last image element and from the Text section, and each element continues from the one before
  // it.
  const QString path = WriteFile(dir.file("inherit.wmt"),
                                 "[Watermark]\nEnabled=1\nLocation=2\nAngle=15\nScale=2\nOpaque=0.5\n"
                                 "Catalog=2\nFormat=png\n"
                                 "[Image]\nImage=logo.png\nCount=2\n"
                                 "[Text]\nText=Hello\nFG=#112233\nFamily=DejaVu Sans\nSize=30\nStyle=1\nCount=3\n"
                                 "[Image_0]\n"
                                 "[Image_1]\nLocation=8\nFG=#00FF00\nFGA=1\n"
                                 "[Text_0]\nOutlineN=0\n"
                                 "[Text_1]\nLocation=6\nStyle=3,0\nFGA=0\nShadowN=0\n"
                                 "[Text_2]\nGradient=#FFFFFF\nText=Own\n");
  const TWaterMarkItem item = Load(path);
  EXPECT_EQ(item.Catalog, wmtText) << "Catalog 2 leaves the kind of a new item as it was";
  EXPECT_EQ(item.Format, &kPngFormat);
  ASSERT_EQ(item.Images.size(), 2u);
  ASSERT_EQ(item.Texts.size(), 3u);

  const TWaterMarkImage &i0 = *item.Images[0];
  EXPECT_TRUE(i0.Enabled);
  EXPECT_EQ(i0.Location, ptTopRight);
  EXPECT_EQ(i0.Angle, 15.0f);
  EXPECT_EQ(i0.Scale, 2.0f);
  EXPECT_EQ(i0.Opaque, 0.5f);
  EXPECT_EQ(i0.Image, "logo.png");
  EXPECT_EQ(i0.FG, RGBToColor(0x11, 0x22, 0x33)) << "the item's FG with the item's FGA of 1";
  EXPECT_EQ(i0.LayerIndex, -1);
  EXPECT_EQ(item.Images[1]->Location, ptBottomRight);
  EXPECT_EQ(item.Images[1]->FG, RGBToColor(0, 255, 0));

  const TWaterMarkText &t0 = *item.Texts[0];
  EXPECT_EQ(t0.Location, ptBottomRight) << "text elements continue from the last image element";
  EXPECT_EQ(t0.Style, 1u << 1) << "the Text section's style list";
  EXPECT_EQ(t0.Text, "Hello");
  EXPECT_EQ(t0.Family, "DejaVu Sans");
  EXPECT_EQ(t0.Size, 30);
  EXPECT_EQ(t0.Gradient, t0.FG) << "a missing Gradient is the element's fill";
  EXPECT_EQ(t0.GradientM, 90);
  EXPECT_EQ(t0.Outline, kColorNone);
  // OutlineN=0 switches Text_0's outline off, while its shadow, with no key of its own, is the
  // grey default at half alpha.
  EXPECT_EQ(t0.Shadow, RGBToColor(0x80, 0x80, 0x80));
  EXPECT_EQ(t0.ShadowA, 0.5f);
  EXPECT_EQ(t0.OutlineW, 0);

  const TWaterMarkText &t1 = *item.Texts[1];
  EXPECT_EQ(t1.Location, ptBottomLeft);
  EXPECT_EQ(t1.Style, (1u << 0) | (1u << 3)) << "3 and 0 load bold and strikeout";
  EXPECT_EQ(t1.FG, kColorNone);
  EXPECT_EQ(t1.Gradient, kColorNone) << "the gradient follows the fill after FGA=0";
  EXPECT_EQ(t1.Shadow, kColorNone);

  const TWaterMarkText &t2 = *item.Texts[2];
  EXPECT_EQ(t2.Location, ptBottomLeft);
  EXPECT_EQ(t2.Style, t1.Style) << "the style list carries over from the previous element";
  EXPECT_EQ(t2.Gradient, RGBToColor(255, 255, 255));
  EXPECT_EQ(t2.Text, "Own");
}

TEST(WmtFile, SaveWritesTheKeyOrderAndRoundTrips) {
  TempDir dir;
  const QString path = dir.file("round.wmt");
  TWaterMarkItem item;
  item.Caption = "Mine";
  item.Catalog = wmtImage;
  // The format is held as a pointer to a shared constant, so the round trip compares addresses.
  item.Format = &kBmpFormat;
  // A PreProcess given with folders is written with its file name only, as the check below shows.
  item.PreProcess = "/elsewhere/pre.ipa";
  item.Opaque = 0.3f;
  item.Scale = 1.0f;
  TWaterMarkText &t = item.AddText();
  t.Enabled = true;
  t.Text = "two\nlines";
  t.FG = RGBToColor(255, 0, 0);
  t.Outline = kColorNone;
  t.Style = (1u << 0) | (1u << 1);
  t.Angle = -12.5f;
  item.AddImage().Image = "logo.png";
  SaveWatermarkFile(path, "round", &item);

  TIniFile ini(path);
  // Sections follow a fixed order: the item section, the two element-kind sections, then each
  // element.
  EXPECT_EQ(ini.ReadSections(), QStringList({"Watermark", "Image", "Text", "Image_0", "Text_0"}));
  // The output and rights keys after RenameRule are absent because they are at their defaults.
  EXPECT_EQ(ini.ReadSection("Watermark"),
            QStringList({"Enabled", "Caption", "Catalog", "HMargin", "VMargin", "HOffset", "VOffset",
                         "Location", "Angle", "Scale", "Opaque", "Tiled", "KeepExif", "Quality",
                         "Format", "PreProcess", "Process", "PostProcess", "RenameRule"}));
  EXPECT_EQ(ini.ReadSection("Text_0").size(), 33);
  EXPECT_EQ(ini.ReadString("Watermark", "PreProcess", {}), "pre.ipa");
  EXPECT_EQ(ini.ReadString("Watermark", "Format", {}), "BMP");
  EXPECT_EQ(ini.ReadString("Watermark", "Opaque", {}), "0.3");
  // An unset colour is written as the word None, with its N key set to 0.
  EXPECT_EQ(ini.ReadString("Text_0", "Outline", {}), "None");
  EXPECT_EQ(ini.ReadString("Text_0", "OutlineN", {}), "0");
  // Style bits 0 and 1 are written as the list 0,1.
  EXPECT_EQ(ini.ReadString("Text_0", "Style", {}), "0,1");
  // An image element whose FG was never set writes FGA 0.
  EXPECT_EQ(ini.ReadString("Image_0", "FGA", {}), "0");

  const TWaterMarkItem back = Load(path);
  ASSERT_EQ(back.Texts.size(), 1u);
  EXPECT_EQ(back.Texts[0]->Text, "two\nlines");
  EXPECT_EQ(back.Texts[0]->Outline, kColorNone);
  EXPECT_EQ(back.Texts[0]->FG, RGBToColor(255, 0, 0));
  EXPECT_EQ(back.Texts[0]->Angle, -12.5f);
  EXPECT_EQ(back.Texts[0]->Style, t.Style);
  EXPECT_EQ(back.Opaque, 0.3f);
  EXPECT_EQ(back.Format, &kBmpFormat);
}

// A caption, a text and a rename rule keep their own quotes and outer spaces through a save.
TEST(WmtFile, QuotedAndSpacedTextsSurviveSaveAndLoad) {
  TWaterMarkItem item;
  // Quotes at both ends and leading or trailing spaces must come back exactly as set.
  item.Caption = "\"Studio\"";
  item.RenameRule = "<name/> - proof ";
  item.AddText().Text = "  \u00A9 \"Studio\"  ";
  const TWaterMarkItem back = SaveAndLoad(item);
  EXPECT_EQ(back.Caption, item.Caption);
  EXPECT_EQ(back.RenameRule, item.RenameRule);
  ASSERT_EQ(back.Texts.size(), 1u);
  EXPECT_EQ(back.Texts[0]->Text, item.Texts[0]->Text);
}

TEST(WmtFile, SaveOverALargerFileLeavesOnlyTheNewElementSections) {
  TempDir dir;
  const QString path = dir.file("shrink.wmt");
  TWaterMarkItem five;
  for (int i = 0; i < 5; ++i)
    five.AddImage();
  SaveWatermarkFile(path, "shrink", &five);
  // A stray section is appended so the test can show that the next save drops it along with
  // Image_2 to Image_4.
  WriteFile(path, testsupport::ReadFile(path) + "[Stray]\nx=1\n");

  TWaterMarkItem two;
  two.AddImage();
  two.AddImage();
  SaveWatermarkFile(path, "shrink", &two);
  // The save rewrites the whole file, so only the sections of the two-element item remain.
  EXPECT_EQ(TIniFile(path).ReadSections(), QStringList({"Watermark", "Image", "Text", "Image_0", "Image_1"}));
}

TEST(WmtFile, ForeignNoneWordAndBadValuesFallBack) {
  TempDir dir;
  const QString path = WriteFile(dir.file("foreign.wmt"),
                                 "[Watermark]\nLocation=77\nQuality=high\nAngle=abc\nResize=long 0\n"
                                 "[Text]\nCount=1\n[Text_0]\nFG=Aucun\nBG=#000000\nBGA=1\n");
  const TWaterMarkItem item = Load(path);
  EXPECT_EQ(item.Location, ptCenter) << "an ordinal outside the anchors reads as the default";
  // Quality=high and Angle=abc do not parse and fall back to 75 and 0.
  EXPECT_EQ(item.Quality, 75);
  EXPECT_EQ(item.Angle, 0.0f);
  EXPECT_FALSE(item.Resize.IsSet()) << "a size of 0 pixels reads as no resize";
  ASSERT_EQ(item.Texts.size(), 1u);
  EXPECT_EQ(item.Texts[0]->FG, kColorNone) << "another language's None does not parse as digits";
  // BGA=1 keeps the black background set.
  EXPECT_EQ(item.Texts[0]->BG, RGBToColor(0, 0, 0));
}

TEST(WmtFile, ElementCountIsCappedByTheSectionsTheFileHolds) {
  TempDir dir;
  struct TCase {
    const char *Counts;   // the item sections
    const char *Sections; // the element sections
    std::vector<QString> Texts; // the loaded elements, images then texts
  };
  // Counts are capped by the sections present. A huge count loads only the sections that exist, a
  // missing index is skipped, and sections past the count are ignored. A section name must match
  // in case and use unpadded digits, and a negative count loads nothing.
  const TCase cases[] = {
      {"[Image]\nImage=img\nCount=2147483647\n[Text]\nCount=100000000\n", "[Image_0]\n[Text_0]\nText=a\n[Text_1]\nText=b\n",
       {"img", "a", "b"}},
      {"[Text]\nCount=3\n", "[Text_0]\nText=a\n[Text_2]\nText=c\n", {"a", "c"}},
      {"[Text]\nCount=1\n", "[Text_0]\nText=a\n[Text_1]\nText=b\n", {"a"}},
      {"[Text]\nCount=5\n", "[text_1]\nText=lower\n[Text_01]\nText=padded\n[Text_-1]\nText=neg\n", {"lower"}},
      {"[Text]\nCount=-7\n", "[Text_0]\nText=a\n", {}},
  };
  for (const TCase &c : cases) {
    const QByteArray text = QByteArray(c.Counts) + c.Sections;
    const TWaterMarkItem item = Load(WriteFile(dir.file("count.wmt"), text));
    std::vector<QString> loaded;
    for (const auto &e : item.Images)
      loaded.push_back(e->Image);
    for (const auto &e : item.Texts)
      loaded.push_back(e->Text);
    EXPECT_EQ(loaded, c.Texts) << text.toStdString();
  }
}

TEST(WmtFile, NameResolvesToTheSettingsFolder) {
  // Any folder and any extension, with either kind of slash, are replaced by the Settings folder
  // and .wmt.
  EXPECT_TRUE(WatermarkFileName("some/dir/logo.old").endsWith("/Settings/logo.wmt"));
  EXPECT_TRUE(WatermarkFileName("plain").endsWith("/Settings/plain.wmt"));
  EXPECT_TRUE(WatermarkFileName("c:\\x\\win.wmt").endsWith("/Settings/win.wmt"));
}

TEST(WmtFile, EveryTextStyleFieldSurvivesSaveAndLoad) {
  for (bool coloursSet : {true, false}) {
    SCOPED_TRACE(coloursSet ? "colours set" : "colours None");
    TWaterMarkItem item;
    // The assignment goes through the style base, so only the style fields of the new text element
    // change.
    static_cast<TWaterMarkTextStyle &>(item.AddText()) = DistinctStyle(coloursSet);
    const TWaterMarkItem back = SaveAndLoad(item);
    ASSERT_EQ(back.Texts.size(), 1u);
    TWaterMarkTextStyle expected = DistinctStyle(coloursSet);
    // The saved alphas follow the colours: 1 when every colour is set, 0 when every one is None.
    expected.FGA = expected.BGA = coloursSet ? 1.0f : 0.0f; // the alphas record whether the colour is set
    ExpectSameStyle(*back.Texts[0], expected);
  }
}

TEST(WmtFile, TheItemKeepsItsTextSectionFieldsButNotTheAlphas) {
  TWaterMarkItem item;
  static_cast<TWaterMarkTextStyle &>(item) = DistinctStyle(true);
  const TWaterMarkItem back = SaveAndLoad(item);

  TWaterMarkTextStyle expected = TWaterMarkItemValues(); // fields outside [Text] are left as they were
  for (const TTextStyleField &field : TextStyleFields())
    if (InItemSection(field))
      VisitMember(field, [&](const auto &m) { expected.*m.Field = item.*m.Field; });
  // Without its alpha key FGA reads as 1 and BGA as 0, which unsets BG.
  expected.FGA = 1.0f;
  expected.BGA = 0.0f;
  expected.BG = kColorNone;
  ExpectSameStyle(back, expected);
}

TEST(WmtFile, BundledWatermarksSaveAsTheyAreWritten) {
  const QDir bundled(testsupport::BundledSettingsDir());
  const QStringList names = bundled.entryList({"*.wmt"}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    // A bundled file saved after loading must give the same lines, ignoring blank lines, line
    // endings and outer quotes.
    EXPECT_EQ(SavedLines(bundled.filePath(name)), Lines(testsupport::ReadFile(bundled.filePath(name))));
  }
}

// The fixture exercises every reading rule of the text style; the expected file was written by
// the reader and writer before the style fields were put in a table.
TEST(WmtFile, AFileOfEveryReadingRuleSavesAsBefore) {
  const QDir data(testsupport::TestDataDir() + "/watermark");
  // rules.saved.wmt holds the expected save of the fixture.
  EXPECT_EQ(SavedLines(data.filePath("rules.wmt")), Lines(testsupport::ReadFile(data.filePath("rules.saved.wmt"))));
}

TEST(WmtFile, ValuesThatMakeAnElementVanishAreReported) {
  TempDir dir;
  const QString path = WriteFile(dir.file("vanish.wmt"),
                                 "[Watermark]\nScale=1\nOpaque=0.4\n"
                                 "[Text]\nCount=1\n[Text_0]\nOpaque=1e30\nScale=1000\nHOffset=-2147483648\n"
                                 "Tiled=1\nAngle=30\nOutlineW=abc\n");
  TCollectedErrors warnings;
  TWaterMarkItem item;
  LoadWatermarkFile(path, "w", &item, &warnings);
  const QStringList messages = warnings.Messages();
  // There are four warnings, three for values out of range and one for an unreadable width;
  // Tiled=1 and Angle=30 are in range and stay quiet.
  ASSERT_EQ(messages.size(), 4) << messages.join('\n').toStdString();
  for (const char *expected : {"Opaque=1e30", "Scale=1000", "HOffset=-2147483648", "OutlineW=abc cannot be read; 0 is used"})
    EXPECT_EQ(messages.filter(QLatin1String(expected)).size(), 1) << expected;
  for (const QString &message : messages) {
    // Each warning names the file and the section where the value was found.
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("[Text_0]")) << message.toStdString();
  }
  ASSERT_EQ(item.Texts.size(), 1u);
  EXPECT_EQ(item.Texts[0]->Scale, 1000.0f) << "the value is kept; the drawing bounds it";
}

// A watermark in pixels writes none of the relative keys: its file saves byte for byte as it was.
TEST(WmtFile, PixelFilesSaveByteForByte) {
  const QDir data(testsupport::TestDataDir() + "/watermark");
  TempDir dir;
  for (const QString &path : {data.filePath("rules.saved.wmt"), QString(testsupport::BundledSettingsDir() + "/default.wmt")}) {
    SCOPED_TRACE(path.toStdString());
    TWaterMarkItem item = Load(path);
    const QString first = dir.file("first.wmt"), second = dir.file("second.wmt");
    SaveWatermarkFile(first, "first", &item);
    const QByteArray bytes = testsupport::ReadFile(first);
    // A watermark in pixels writes neither SizeUnit nor any key containing Rel.
    EXPECT_FALSE(bytes.contains("SizeUnit") || bytes.contains("Rel"));
    TWaterMarkItem again = Load(first);
    SaveWatermarkFile(second, "second", &again);
    // Loading the first save and saving it again must give the same bytes.
    EXPECT_EQ(testsupport::ReadFile(second), bytes);
  }
  // Written by the writer before the relative keys existed.
  const QString before = data.filePath("rules.pixels.wmt");
  TWaterMarkItem item = Load(data.filePath("rules.wmt"));
  EXPECT_EQ(testsupport::ReadFile(Save(dir, item)), testsupport::ReadFile(before));
}

// Elements inherit the item's relative keys; each section holds only what differs from what it
// would inherit, and every value comes back.
TEST(WmtFile, RelativeSizesInheritAndRoundTrip) {
  TempDir dir;
  // Image_0 takes the long unit and inherits RelSize 20 and RelHMargin 1.5 from the item. Text_0's
  // px means pixels, and Text_1's unknown unit inherits width.
  const QString path = WriteFile(dir.file("relative.wmt"),
                                 "[Watermark]\nSizeUnit=Width\nRelSize=20\nRelHMargin=1.5\n"
                                 "[Image]\nCount=1\n[Image_0]\nSizeUnit=long\nRelVOffset=-4\n"
                                 "[Text]\nCount=2\n[Text_0]\nSizeUnit=px\n[Text_1]\nSizeUnit=metres\nRelSize=35.5\n");
  TWaterMarkItem item = Load(path);
  EXPECT_EQ(item.SizeUnit, suWidth);
  EXPECT_EQ(item.RelSize, 20.0f);
  const TWaterMarkImage &image = *item.Images[0];
  EXPECT_EQ(image.SizeUnit, suLongEdge);
  EXPECT_EQ(image.RelSize, 20.0f);
  EXPECT_EQ(image.RelHMargin, 1.5f);
  EXPECT_EQ(image.RelVOffset, -4.0f);
  EXPECT_EQ(item.Texts[0]->SizeUnit, suPixels);
  EXPECT_EQ(item.Texts[1]->SizeUnit, suWidth) << "an unknown unit inherits";
  EXPECT_EQ(item.Texts[1]->RelSize, 35.5f);

  const QString saved = Save(dir, item);
  TIniFile ini(saved);
  // Units are written as lower-case words: width, long and px.
  EXPECT_EQ(ini.ReadString("Watermark", "SizeUnit", {}), "width");
  EXPECT_EQ(ini.ReadString("Image_0", "SizeUnit", {}), "long");
  EXPECT_FALSE(ini.ValueExists("Image_0", "RelSize")) << "inherited values are not written";
  EXPECT_EQ(ini.ReadString("Text_0", "SizeUnit", {}), "px");
  // Text_1's unit equals what it inherits, so it is not written.
  EXPECT_FALSE(ini.ValueExists("Text_1", "SizeUnit"));
  TWaterMarkItem back = Load(saved);
  // The comparison goes through the TRelativeSize base, so every relative key counts.
  EXPECT_EQ(static_cast<const TRelativeSize &>(back), static_cast<const TRelativeSize &>(item));
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(static_cast<const TRelativeSize &>(*back.Texts[i]), static_cast<const TRelativeSize &>(*item.Texts[i]));
  }
  EXPECT_EQ(static_cast<const TRelativeSize &>(*back.Images[0]), static_cast<const TRelativeSize &>(image));
}

// The output choices are written only when made, and come back as they were.
TEST(WmtFile, OutputChoicesAreWrittenOnlyWhenMade) {
  TempDir dir;
  TWaterMarkItem item =
      Load(WriteFile(dir.file("web.wmt"), "[Watermark]\nStripGps=1\nMaxKilobytes=300\nResize= Long  2048\n"));
  EXPECT_TRUE(item.StripGps);
  EXPECT_FALSE(item.KeepCopyright);
  EXPECT_FALSE(item.ToSrgb);
  EXPECT_EQ(item.MaxKilobytes, 300);
  EXPECT_EQ(item.Resize, (TResizeRule{TResizeRule::TKind::LongEdge, 2048}));
  item.ToSrgb = true;
  const QString saved = Save(dir, item);
  const TIniFile ini(saved);
  EXPECT_EQ(ini.ReadString("Watermark", "StripGps", {}), "1");
  EXPECT_EQ(ini.ReadString("Watermark", "ToSrgb", {}), "1");
  EXPECT_EQ(ini.ReadString("Watermark", "MaxKilobytes", {}), "300");
  EXPECT_EQ(ini.ReadString("Watermark", "Resize", {}), "long 2048");
  // KeepCopyright is at its default, false, so it is not written.
  EXPECT_FALSE(ini.ValueExists("Watermark", "KeepCopyright"));
  const TWaterMarkItem back = Load(saved);
  EXPECT_TRUE(back.StripGps && back.ToSrgb && !back.KeepCopyright);
  EXPECT_EQ(back.MaxKilobytes, 300);
  EXPECT_EQ(back.Resize, item.Resize);
}

// The rights block: every field of the engine's table has its key, written only when set and
// read back as it was (quotes, macro tags and non-ASCII text included); a file without one
// saves without its keys.
TEST(WmtFile, TheRightsBlockIsWrittenOnlyWhenSetAndReadBack) {
  TempDir dir;
  TWaterMarkItem item = Load(WriteFile(dir.file("plain.wmt"), "[Watermark]\nQuality=80\n"));
  const TIniFile plain(Save(dir, item));
  // Each rights field must be absent from a file that never set it and must have a row in the
  // watermark table.
  for (const TRightsField &field : RightsFields()) {
    EXPECT_FALSE(plain.ValueExists("Watermark", field.Key)) << field.Key;
    EXPECT_TRUE(std::any_of(WatermarkFields().begin(), WatermarkFields().end(),
                            [&](const TItemField &row) { return QLatin1String(row.Key) == QLatin1String(field.Key); }))
        << field.Key << " has a .wmt key";
  }
  // Quotes, a macro tag and a non-ASCII letter must come back unchanged.
  item.Creator = QStringLiteral("Zoë \"Z\" Example (<Model/>)");
  item.UsageTerms = QStringLiteral("Editorial use only");
  item.DataMining = QStringLiteral("DMI-PROHIBITED");
  const QString saved = Save(dir, item);
  const TIniFile ini(saved);
  EXPECT_TRUE(ini.ValueExists("Watermark", "Creator"));
  // CreditLine was left empty, so it has no key.
  EXPECT_FALSE(ini.ValueExists("Watermark", "CreditLine"));
  const TWaterMarkItem back = Load(saved);
  // The comparison goes through the TRights base, so every rights field counts.
  EXPECT_EQ(static_cast<const TRights &>(back), static_cast<const TRights &>(item));
}
