/*
 * Runs the command-line program's batch verb from end to end and checks four things: the exit
 * status, the summary line on standard output, the notices on standard error and the files it
 * writes. Each test builds a TCliBatchFixture, which holds a private home with two saved
 * watermarks and a work folder of three small photos. The fixture runs the program with only that
 * home in its environment. Outputs are judged from their pixels or bytes, compared with the input
 * photo or with each other, so placement and repeatability are checked without looking inside the
 * program.
 */
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <gtest/gtest.h>
#include <utility>

using namespace testsupport;

namespace {

struct TCliBatchFixture {
  TempDir Home, Work;
  QStringList Env;

  TCliBatchFixture() {
    Env = {"TESSELLA_HOME=" + Home.path()};
    // The tests expect plain to draw the photo's name at the bottom right.
    WriteFile(Home.file("Settings/plain.wmt"),
              "[Watermark]\nLocation=8\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/>\n"
              "FG=#FFFFFF\nFamily=DejaVu Sans\nSize=20\n");
    // The tests expect corner to draw black text at the top left, so DrewAt over TopLeft and
    // BottomRight tells the two watermarks apart.
    WriteFile(Home.file("Settings/corner.wmt"),
              "[Watermark]\nLocation=0\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=corner\n"
              "FG=#000000\nFamily=DejaVu Sans\nSize=20\n");
    // All three photos have the same BlockPattern pixels, so any difference between their outputs
    // comes from the watermark and the format.
    for (const char *name : {"a.jpg", "b.png", "sub/c.jpg"})
      SaveWithQt(BlockPattern(4, 3, 30), Work.file(QString("in/") + name));
  }

  // Prepends the verb to every call and passes the fixture's environment, so each run reads the
  // fixture's home.
  CliResult Batch(const QStringList &args) { return RunCli(QStringList{"batch"} + args, {}, Env); }
  QString In() const { return Work.file("in"); }
  // The --rename rule fills in the name and extension for each photo, so in/a.jpg becomes
  // out/a_w.jpg. The first test shows that b.png still ends in .jpg under the default format.
  QString Rule() const { return Work.path() + "/out/<name/>_w<ext/>"; }

  // Whether the output of a.jpg differs from it within the area (a watermark drew there).
  bool DrewAt(const QString &output, QRect area) const {
    // Always compares against a.jpg. The tolerance of 30 absorbs JPEG re-encoding, and the scan
    // stops at the first pixel that differs.
    const QImage out(output), in(Work.file("in/a.jpg"));
    EXPECT_EQ(out.size(), in.size());
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (!NearColor(out.pixelColor(x, y), in.pixelColor(x, y), 30))
          return true;
    return false;
  }
  QRect TopLeft() const { return QRect(0, 0, 40, 20); }
  // Measured from the real photo size, so the area always lies inside the picture.
  QRect BottomRight() const {
    const QSize size = QImage(Work.file("in/a.jpg")).size();
    return QRect(size.width() - 40, size.height() - 20, 40, 20);
  }
};

// How many pixels of two pictures of one size differ.
int DifferingPixels(const QImage &a, const QImage &b) {
  // The loops clamp to the smaller size, so mismatched pictures still give a count after this
  // expectation fails. The comparison is of exact pixel values, with no tolerance.
  EXPECT_EQ(a.size(), b.size());
  int count = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

} // namespace

TEST(CliBatch, SummaryLineOutputsAndExitStatus) {
  TCliBatchFixture f;
  const CliResult flat = f.Batch({"--watermark", "plain", "--rename", f.Rule(), f.In()});
  ASSERT_EQ(flat.exitCode, 0) << flat.err.toStdString();
  EXPECT_TRUE(flat.out.startsWith("processed 2, skipped 0, failed 0 in ")) << flat.out.toStdString();
  EXPECT_TRUE(QFile::exists(f.Work.file("out/a_w.jpg")));
  EXPECT_TRUE(QFile::exists(f.Work.file("out/b_w.jpg"))) << "the default format is JPEG";

  // The PNG names such as a_w.png do not exist yet, so all three photos found with -r are
  // processed and none collides with the first run's JPEGs.
  const CliResult again = f.Batch({"--watermark", "plain", "--rename", f.Rule(), "--format", "png",
                                   "-r", "--jobs", "2", f.In()});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_TRUE(again.out.startsWith("processed 3, skipped 0, failed 0")) << again.out.toStdString();

  // This repeats the first command, so both outputs already exist; with no terminal they are
  // skipped and the exit status is still 0.
  const CliResult exists = f.Batch({"--watermark", "plain", "--rename", f.Rule(), f.In()});
  EXPECT_EQ(exists.exitCode, 0);
  EXPECT_TRUE(exists.out.startsWith("processed 0, skipped 2")) << exists.out.toStdString();
  EXPECT_TRUE(exists.err.contains("skipped")) << "no terminal to ask: skipped with a notice";

  const CliResult forced = f.Batch({"--watermark", "plain", "--rename", f.Rule(), "--overwrite", f.In()});
  EXPECT_TRUE(forced.out.startsWith("processed 2, skipped 0")) << forced.out.toStdString();
}

// A seeded run draws each photo's random placement from the seed and the photo's path below the
// folder named (its name, when the photo is named itself): the same bytes with one worker or
// three, on a re-run, for a subset in another order, and for the photo composed alone. Photos of
// equal pixels land apart, and another seed moves them.
TEST(CliBatch, SeededRandomPlacementIsEachPhotosOwn) {
  TCliBatchFixture f;
  WriteFile(f.Home.file("Settings/random.wmt"),
            "[Watermark]\nLocation=9\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=R\n"
            "FG=#000000\nFamily=DejaVu Sans\nSize=20\n");
  for (const char *name : {"d.jpg", "e.jpg"})
    SaveWithQt(BlockPattern(4, 3, 30), f.Work.file(QString("in/") + name));
  const auto run = [&](const QString &out, const QStringList &args) {
    // Each run writes PNGs named only by the photo's name into its own folder, so the same photo
    // has the same file name in every run.
    const CliResult r = f.Batch(QStringList{"--watermark", "random", "--format", "png", "--rename",
                                            f.Work.path() + "/" + out + "/<name/>"} + args);
    EXPECT_EQ(r.exitCode, 0) << out.toStdString() << ": " << r.err.toStdString();
  };
  run("one", {"--seed", "7", "--jobs", "1", "-r", f.In()});
  run("three", {"--seed", "7", "--jobs", "3", "-r", f.In()});
  run("again", {"--seed", "7", "--jobs", "3", "-r", f.In()});
  // Lists e.jpg before a.jpg and does not recurse, to show that order and the other photos do not
  // change a photo's placement.
  run("subset", {"--seed", "7", "--jobs", "2", f.Work.file("in/e.jpg"), f.Work.file("in/a.jpg")});
  run("other", {"--seed", "8", "--jobs", "1", "-r", f.In()});
  const CliResult alone = RunCli({"compose", "--watermark", "random", "--seed", "7", f.Work.file("in/d.jpg"),
                                  f.Work.file("alone.png")}, {}, f.Env);
  EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();

  // Reads raw bytes, so the equality checks below require byte-identical files.
  const auto output = [&](const QString &run, const char *name) { return ReadFile(f.Work.file(run + "/" + name)); };
  int moved = 0;
  for (const char *name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
    SCOPED_TRACE(name);
    const QByteArray one = output("one", name);
    ASSERT_FALSE(one.isEmpty());
    EXPECT_EQ(output("three", name), one);
    EXPECT_EQ(output("again", name), one);
    // Counts photos whose output changed under seed 8. At least 4 of 5 must move, which allows one
    // chance match.
    moved += output("other", name) != one;
  }
  EXPECT_EQ(output("subset", "a.png"), output("one", "a.png"));
  EXPECT_EQ(output("subset", "e.png"), output("one", "e.png"));
  const QImage a(f.Work.file("one/a.png")), d(f.Work.file("one/d.png")), e(f.Work.file("one/e.png"));
  // The single compose run may differ from the batch output by up to 4 pixels.
  EXPECT_LE(DifferingPixels(QImage(f.Work.file("alone.png")), d), 4) << "composed alone, it lands where the batch put it";
  // a, d and e have equal input pixels, so more than 50 differing pixels means their placements
  // differ.
  for (const auto &[first, second] : {std::pair{a, d}, std::pair{d, e}, std::pair{a, e}})
    EXPECT_GT(DifferingPixels(first, second), 50) << "photos of equal pixels land where their own streams put them";
  EXPECT_GE(moved, 4) << "another seed places them elsewhere";
}

TEST(CliBatch, FailuresAndBadArguments) {
  TCliBatchFixture f;
  // A JPEG start marker followed by text. It lies in in/, so every case that names the folder
  // meets it as well.
  WriteFile(f.Work.file("in/zz-broken.jpg"), "\xFF\xD8 broken");
  // Bad arguments and usage errors must exit with 2, and failing runs with 1. inErr must appear on
  // standard error.
  const struct {
    QStringList args;
    int exitCode;
    const char *inErr;
  } cases[] = {
      {{"--watermark", "plain", "--rename", f.Rule(), "--quiet", f.Work.file("in/a.jpg"), f.Work.file("in/zz-broken.jpg")},
       1, "zz-broken.jpg"},
      {{"--watermark", "nosuch", f.In()}, 1, "nosuch"},
      {{"--watermark", "plain", "--format", "gif", f.In()}, 2, "--format"},
      {{"--watermark", "plain", "--jobs", "257", f.In()}, 2, "--jobs"},
      {{"--watermark", "plain", "--multi", "corner", f.In()}, 2, "exclude"},
      {{"--watermark", "plain"}, 2, "usage"},
      {{"--watermark", "plain", "--pre", "missing.ipa", f.In()}, 1, "missing.ipa"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliResult r = f.Batch(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
  }
  // Comes from the first case: a.jpg, listed before the broken file, is still written.
  EXPECT_TRUE(QFile::exists(f.Work.file("out/a_w.jpg"))) << "the file before the failure was saved";
}

// A run that fails at its first file ends while its texts may still be rendering ahead on
// other threads; the program must not tear Qt down under them. Repeated to meet the race.
TEST(CliBatch, ARunThatFailsAtOnceEndsCleanly) {
  TCliBatchFixture f;
  // Large glowing, outlined text in two lines, so rendering takes a while.
  WriteFile(f.Home.file("Settings/styled.wmt"),
            "[Watermark]\nLocation=4\nOpaque=1\n[Text]\nCount=2\n"
            "[Text_0]\nEnabled=1\nText=<name/> <ext/> a styled line of text\nFG=#FFFFFF\n"
            "Family=DejaVu Sans\nSize=160\nGlow=1\nOutline=#000000\nOutlineW=6\nShadowW=8\n"
            "[Text_1]\nEnabled=1\nText=second line\nFG=#FFFFFF\nFamily=DejaVu Sans\nSize=120\nGlow=1\n");
  // The first 30000 bytes of a sample JPEG make a truncated file that fails to decode.
  const QString truncated =
      WriteFile(f.Work.file("broken/cut.jpg"), ReadFile(SamplesDir() + "/meadow.jpg").left(30000));
  const QString good = f.Work.file("in/a.jpg");
  for (int run = 0; run < 12; ++run) {
    SCOPED_TRACE(run);
    // Odd runs add a good photo after the broken one; with --stop-on-error and one worker, the
    // good photo is never processed.
    const QStringList files = run % 2 ? QStringList{truncated, good} : QStringList{truncated};
    const CliResult r =
        f.Batch(QStringList{"--watermark", "styled", "--rename", f.Rule(), "--jobs", "1", "--stop-on-error"} + files);
    ASSERT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("cut.jpg")) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("processed 0, skipped 0, failed 1")) << r.out.toStdString();
  }
}

TEST(CliBatch, MultiModeDrawsEveryNamedWatermark) {
  TCliBatchFixture f;
  const CliResult r = f.Batch({"--multi", "plain,corner", "--rename", f.Rule(), "--format", "png", "--quiet",
                               f.Work.file("in/a.jpg")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(f.DrewAt(f.Work.file("out/a_w.png"), f.TopLeft())) << "corner drew at the top left";
  EXPECT_TRUE(f.DrewAt(f.Work.file("out/a_w.png"), f.BottomRight())) << "plain drew at the bottom right";
}

// Without --watermark the run takes the watermark the window starts with: LastWatermark of the
// settings file in any letter case, else the first saved one.
TEST(CliBatch, DefaultWatermarkIsTheOneTheWindowStartsWith) {
  TCliBatchFixture f;
  // Each case replaces tessella.ini, or removes it, before running without --watermark.
  const struct {
    const char *Settings; // the settings file, none when null
    bool Corner;          // corner.wmt drew, else plain.wmt
  } cases[] = {
      {nullptr, true}, // LastWatermark defaults to "default", which is not saved
      {"[Application]\nLastWatermark=PLAIN\n", false},
      {"[Application]\nLastWatermark=Corner\n", true},
      {"[Application]\nLastWatermark=gone\n", true},
  };
  const QString out = f.Work.file("out/a_w.png");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Settings ? c.Settings : "no settings file");
    QFile::remove(f.Home.file("tessella.ini"));
    if (c.Settings)
      WriteFile(f.Home.file("tessella.ini"), c.Settings);
    // --overwrite is needed because the previous case left out/a_w.png.
    const CliResult r = f.Batch({"--rename", f.Rule(), "--format", "png", "--overwrite", "--quiet", f.Work.file("in/a.jpg")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(f.DrewAt(out, f.TopLeft()), c.Corner);
    EXPECT_EQ(f.DrewAt(out, f.BottomRight()), !c.Corner);
  }

  // With no saved watermark left to fall back on, the run must fail with status 1.
  QFile::remove(f.Home.file("Settings/plain.wmt"));
  QFile::remove(f.Home.file("Settings/corner.wmt"));
  const CliResult none = f.Batch({"--rename", f.Rule(), "--quiet", f.Work.file("in/a.jpg")});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.err.contains("no saved watermark")) << none.err.toStdString();
}

TEST(CliBatch, NamesThatAreNotUtf8AreReportedAsSkipped) {
  TCliBatchFixture f;
  // Builds the path as raw bytes so that the 0xE9 byte reaches the file system unconverted; the
  // rename below uses the C call for the same reason.
  const QByteArray latin1Name = QFile::encodeName(f.Work.file("in/sub")) + "/caf\xE9.jpg";
  ASSERT_TRUE(QFile::copy(f.Work.file("in/a.jpg"), f.Work.file("in/sub/tmp.jpg")));
  ASSERT_EQ(::rename(QFile::encodeName(f.Work.file("in/sub/tmp.jpg")).constData(), latin1Name.constData()), 0);
  const CliResult r = f.Batch({"--watermark", "plain", "--rename", f.Rule(), "-r", f.In()});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The other three photos are processed; the Latin-1 name counts as skipped, and the exit status
  // stays 0.
  EXPECT_TRUE(r.out.startsWith("processed 3, skipped 1,")) << r.out.toStdString();
  // The offending byte appears escaped as \xE9 inside the quoted name.
  EXPECT_TRUE(r.err.contains("sub/caf\\xE9.jpg\": the name is not valid UTF-8")) << r.err.toStdString();

  // With --json the file has a record of its own, its name's bytes escaped.
  const CliResult json = f.Batch({"--watermark", "plain", "--rename", f.Rule(), "--overwrite", "-r", "--json", f.In()});
  EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
  QJsonObject record;
  // The JSON output holds one object per line. The loop keeps the last record whose input ends
  // with the escaped name.
  for (const QString &line : json.out.split('\n', Qt::SkipEmptyParts)) {
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    if (object["input"].toString().endsWith("caf\\xE9.jpg"))
      record = object;
  }
  EXPECT_EQ(record["input"].toString(), f.Work.file("in/sub/caf\\xE9.jpg")) << json.out.toStdString();
  EXPECT_EQ(record["status"].toString(), "skipped");
  EXPECT_EQ(record["error"].toString(), "the name is not valid UTF-8");
  // The summary line counts the file once among the skipped.
  EXPECT_TRUE(json.out.contains("\"skipped\":1")) << "counted once, in the summary's skipped";
}
