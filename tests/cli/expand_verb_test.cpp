/*
 * Runs the expand verb on a JPEG with tags, a JPEG without tags, a PNG with EXIF tags and an
 * untagged PNG in a subfolder, and checks the one line each run prints. Without --rename the
 * template alone is printed; with --rename the result is a path in the photo's own folder.
 */
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

// Every format gets the EXIF pass with its own tags: a tag the photo lacks gives the empty text in
// a PNG as in a JPEG, and a photo without a date is dated by its file.
TEST(CliExpand, EveryFormatGetsItsOwnTagsAndRenameModeItsPath) {
  TempDir dir;
  const QImage pixels = BlockPattern(2, 2, 8);
  const QString jpeg = SaveWithQt(pixels, dir.file("cam.jpg"));
  WriteTags(jpeg, {"-Make=Lumen", "-Model=LX 7", "-DateTimeOriginal=2021:07:04 13:05:09"});
  const QString bare = SaveWithQt(pixels, dir.file("bare.jpg"));
  const QString taggedPng = SaveWithQt(pixels, dir.file("tagged.png"));
  WriteTags(taggedPng, {"-EXIF:Make=Lumen", "-EXIF:Model=PNG 1", "-EXIF:DateTimeOriginal=2020:01:02 03:04:05"});
  // This PNG has no tags, so its date has to come from the file's modification time, and its Trip
  // folder is what <rpath/> yields.
  const QString png = SaveWithQt(pixels, dir.file("Trip/shot.png"));
  {
    QFile f(png);
    f.open(QIODevice::ReadWrite);
    // The inner block closes the file before the CLI reads it, so 2013-05-05 is the only date the
    // PNG can be given.
    f.setFileTime(QDateTime(QDate(2013, 5, 5), QTime(9, 0, 0)), QFileDevice::FileModificationTime);
  }
  const struct {
    QStringList args;
    QString expected;
  } cases[] = {
      {{"<maker/> <model/>", jpeg}, "Lumen LX 7"},
      {{"[<maker/>|<model/>]", png}, "[|]"},
      {{"[<maker/>|<model/>]", bare}, "[|]"},
      {{"<maker/> <model/> <YYYY-MM-DD/>", taggedPng}, "Lumen PNG 1 2020-01-02"},
      {{"[<iso/>]", jpeg}, "[]"},
      {{"<YYYY-MM-DD/>", jpeg}, "2021-07-04"},
      {{"<YYYY-MM-DD/>", png}, "2013-05-05"},
      {{"--rename", "<YYYYMMDD/>-<name/><ext/>", jpeg}, dir.file("20210704-cam.jpg")},
      {{"--rename", "<YYYYMMDD/>-<model/><name/>", png}, dir.file("Trip/20130505-shot")},
      {{"--rename", "<model/>-<name/>", taggedPng}, dir.file("PNG 1-tagged")},
      {{"--rename", "<rpath/>-<name/>", png}, dir.file("Trip/Trip-shot")},
  };
  // The template comes first and the photo last. <ext/> appears in the output only when the
  // template asks for it, so the second rename case ends in a bare "shot".
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliResult r = RunCli(QStringList{"expand"} + c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, c.expected + "\n");
  }
  // A photo that does not exist exits with 1, and the error names the file.
  const CliResult missing = RunCli({"expand", "<name/>", dir.file("none.jpg")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains("none.jpg"));
}
