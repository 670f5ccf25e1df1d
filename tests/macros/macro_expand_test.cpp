/*
 * Tests the macro expanders. ExpandRenameMacros builds an output path or name from a rule, the
 * source file and EXIF values. ExpandTextMacros fills a text from EXIF values, the source file, a
 * time and a run counter. A tag with nothing to give is either left as written or removed, and the
 * cases fix which. Source files are real files in a temporary folder, because names, folders and
 * dates are read from them.
 */
#include "core/config/settings.h"
#include "macros/macro_expand.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;

namespace {

// Writes a one-byte file. A valid time becomes its modification time, which needs the file open
// for writing.
QString MakeFile(const TempDir &dir, const QString &relative, const QDateTime &modified = {}) {
  const QString path = testsupport::WriteFile(dir.file(relative), "x");
  if (modified.isValid()) {
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(modified, QFileDevice::FileModificationTime);
  }
  return path;
}

} // namespace

TEST(ExpandRenameMacros, RulesAsDataRows) {
  TempDir dir;
  const QString a = MakeFile(dir, "Pics/a.JPG");
  const QString b = MakeFile(dir, "Pics/Trip/b.png");
  const QString pics = dir.file("Pics");
  // Tag names ignore case. keepPath puts the source's folder in front. An unknown tag stays as
  // text. A missing source leaves the whole rule as written. A backslash becomes a forward slash.
  const struct {
    QString rule, source;
    bool keepPath;
    QString expected;
  } cases[] = {
      {DefaultRenameMask(), a, true, pics + "/a_mark.JPG"},
      {"<path/>out/<name/><ext/>", a, true, pics + "/out/a.JPG"},
      {"<rpath/>-<name/>", b, true, pics + "/Trip/Trip-b"},
      {"<NAME/><Ext/>", a, true, pics + "/a.JPG"},
      {"<name/>_mark<ext/>", a, false, "a_mark.JPG"},
      {"<unknown/><name/>", a, true, "<unknown/>a"},
      {"<name/>", dir.file("missing.jpg"), true, "<name/>"},
      {"out\\<name/><ext/>", a, true, pics + "/out/a.JPG"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.rule.toStdString());
    EXPECT_EQ(ExpandRenameMacros(c.rule, {}, c.source, c.keepPath), c.expected);
  }
}

TEST(ExpandTextMacros, CameraValuesPrefixesAndRemovedTags) {
  // Values keyed by the EXIF tag numbers the macros read. ISO is absent.
  const TExifValues camera = {{271, "Canon"}, {272, "EOS 5D"}, {33437, "2.8"}, {33434, "1/250"},
                              {37380, "-1/3"}, {37386, "50.0"}, {41989, "80"},
                              {42036, "EF50mm f/1.8 STM"}, {36867, "2021:07:04 13:05:09"}};
  // Camera values gain their units (F, s, EV, mm). An absent value such as ISO is removed. The
  // counter tags vanish when there is no run. Date tags reformat DateTimeOriginal. <name/> stays
  // because no source file is given.
  const struct {
    const char *text;
    const char *expected;
  } cases[] = {
      {"<maker/> <model/>", "Canon EOS 5D"},
      {"<a/> <t/> <ev/> <focal/> <focal35/>", "F2.8 1/250s -1/3EV 50.0mm 80mm"},
      {"[<iso/>]", "[]"},
      {"<0/><00/><000/><0000/>x", "x"},
      {"<lens/>", "EF50mm f/1.8 STM"},
      {"<YYYY-MM-DD/> <HH:MM:SS/>", "2021-07-04 13:05:09"},
      {"<ddmmyyyy/>_<hhmm/>", "04072021_1305"},
      {"<name/>", "<name/>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExpandTextMacros(c.text, &camera, QString()), c.expected);
  }
  const QDateTime now(QDate(2026, 12, 13), QTime(8, 30, 0));
  const TExifValues none;
  EXPECT_EQ(ExpandTextMacros("<YYYYMMDD/>-<name/>", &none, QString(), now), "20261213-<name/>")
      << "no DateTimeOriginal: the time of expansion";
}

// A run numbers its files: the counter tags pad the number to their digits and never cut it,
// with or without an EXIF pass, in texts as in rename rules.
TEST(ExpandMacros, CountersPadTheRunsNumber) {
  TempDir dir;
  const QString photo = MakeFile(dir, "Pics/a.jpg");
  const TExifValues exif;
  const QDateTime now = QDateTime::currentDateTime();
  // A tag's width is a minimum: 7 becomes 007 for <000/>, while 12345 keeps all its digits. Only
  // counter 0 with no EXIF map keeps the tags. Counter 0 with a map removes them, as the rename
  // call without a run shows.
  const struct {
    int counter;
    bool withExif;
    const char *expected;
  } cases[] = {
      {7, true, "7|07|007|0007"},
      {7, false, "7|07|007|0007"},
      {42, true, "42|42|042|0042"},
      {12345, false, "12345|12345|12345|12345"},
      {0, false, "<0/>|<00/>|<000/>|<0000/>"}, // no run, no EXIF pass: the tags stay
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(ExpandTextMacros("<0/>|<00/>|<000/>|<0000/>", c.withExif ? &exif : nullptr, photo, now, c.counter),
              c.expected);
  }
  EXPECT_EQ(ExpandRenameMacros("<name/>_<000/>", exif, photo, false, 9), "a_009");
  EXPECT_EQ(ExpandRenameMacros("<name/>_<000/>", exif, photo, false), "a_") << "no run: removed";
}

TEST(ExpandTextMacros, FileDatesInLocalTimeAndUnchangedForMissingFiles) {
  TempDir dir;
  // A fixed modification time makes the expected local date and time known.
  const QString png = MakeFile(dir, "shot.png", QDateTime(QDate(2013, 5, 5), QTime(14, 7, 3)));
  EXPECT_EQ(ExpandTextMacros("<YYYY-MM-DD/> <HHMMSS/> <name/><ext/>", nullptr, png), "2013-05-05 140703 shot.png");
  // Without an EXIF map the camera tags stay as written.
  EXPECT_EQ(ExpandTextMacros("<maker/> <model/>", nullptr, png), "<maker/> <model/>");
  // A missing file leaves even <name/> unexpanded.
  EXPECT_EQ(ExpandTextMacros("<name/>", nullptr, dir.file("gone.png")), "<name/>");
  // A photo without DateTimeOriginal is dated by its file, in texts and in rename rules alike.
  const TExifValues undated = {{272, "LX 7"}};
  EXPECT_EQ(ExpandTextMacros("<model/> <YYYY-MM-DD/> <HH:MM:SS/>", &undated, png), "LX 7 2013-05-05 14:07:03");
  EXPECT_EQ(ExpandRenameMacros("<YYYYMMDD/>-<HHMM/>-<name/>", undated, png, false), "20130505-1407-shot");
}

// Values come from outside (file names, camera fields): in a path they are names, and no value
// is expanded a second time, whichever pass gave it.
TEST(ExpandRenameMacros, InsertedValuesAreNamesNotPathSyntax) {
  TempDir dir;
  const QString pics = dir.file("Pics");
  const QString climber = MakeFile(dir, "Pics/..\\victim.jpg");
  const QString plain = MakeFile(dir, "Pics/a.jpg");
  // In these inserted values each dot, slash and backslash becomes an underscore. So ../../../x
  // turns into nine underscores and x, and a value can form neither a folder step nor a new tag
  // such as <path/>. Only the rule's own slashes make folders.
  const struct {
    QString rule, source, model, expected;
  } cases[] = {
      {"<name/><ext/>", climber, "", pics + "/___victim.jpg"},
      {"out/<model/>/<name/>", plain, "../../../x", pics + "/out/_________x/a"},
      {"<model/>_<name/>", plain, "/etc/passwd", pics + "/_etc_passwd_a"},
      {"<model/>/<name/>", plain, ".", pics + "/_/a"},
      {"<model/>/<name/>", plain, "..", pics + "/__/a"},
      {"<model/>-<name/>", plain, "<path/><name/>", "<path_><name_>-a"},
      {"<maker/>-<model/>", plain, "<maker/>", "Cam-<maker_>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.rule.toStdString() + " / " + c.model.toStdString());
    const TExifValues exif = {{271, "Cam"}, {272, c.model}};
    EXPECT_EQ(ExpandRenameMacros(c.rule, exif, c.source, true), c.expected);
  }
}

TEST(ExpandTextMacros, ValuesHoldingTagsStayAsTheyAre) {
  TempDir dir;
  const QString photo = MakeFile(dir, "p.jpg");
  const TExifValues exif = {{271, "<model/>"}, {272, "<name/>"}};
  // Text macros insert a value as it is, so the maker's "<model/>" appears literally and is not
  // expanded again.
  EXPECT_EQ(ExpandTextMacros("<maker/> <model/> <name/>", &exif, photo), "<model/> <name/> p");
}

// A damaged or hostile file's text is cut where a macro inserts it, and its tag is named for the
// warning; texts of the longest allowed length pass whole.
TEST(ExpandTextMacros, OverlongValuesAreCut) {
  // The maker is exactly at the limit and passes whole. The model is cut to the limit, and only
  // its tag, 272, is reported.
  const TExifValues exif = {{271, QString(kMaxMacroValueLength, 'C')}, {272, QString(300000, 'M')}};
  EXPECT_EQ(ExpandTextMacros("<maker/>|<model/>", &exif, QString()),
            QString(kMaxMacroValueLength, 'C') + "|" + QString(kMaxMacroValueLength, 'M'));
  EXPECT_EQ(OverlongMacroValues(exif), std::vector<uint32_t>{272});
}
