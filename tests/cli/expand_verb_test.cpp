#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliExpand, PassesDependOnTheFormatAndOnRenameMode) {
  TempDir dir;
  const QImage pixels = BlockPattern(2, 2, 8);
  const QString jpeg = SaveWithQt(pixels, dir.file("cam.jpg"));
  WriteTags(jpeg, {"-Make=Lumen", "-Model=LX 7", "-DateTimeOriginal=2021:07:04 13:05:09"});
  const QString png = SaveWithQt(pixels, dir.file("Trip/shot.png"));
  {
    QFile f(png);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime(QDate(2013, 5, 5), QTime(9, 0, 0)), QFileDevice::FileModificationTime);
  }
  const struct {
    QStringList args;
    QString expected;
  } cases[] = {
      {{"<maker/> <model/>", jpeg}, "Lumen LX 7"},
      {{"<maker/> <model/>", png}, "<maker/> <model/>"},
      {{"[<iso/>]", jpeg}, "[]"},
      {{"<YYYY-MM-DD/>", jpeg}, "2021-07-04"},
      {{"<YYYY-MM-DD/>", png}, "2013-05-05"},
      {{"--rename", "<YYYYMMDD/>-<name/><ext/>", jpeg}, dir.file("20210704-cam.jpg")},
      {{"--rename", "<rpath/>-<name/>", png}, dir.file("Trip/Trip-shot")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliResult r = RunCli(QStringList{"expand"} + c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, c.expected + "\n");
  }
  const CliResult missing = RunCli({"expand", "<name/>", dir.file("none.jpg")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains("none.jpg"));
}
