// Re-running a batch over a folder it has already done: the run's own outputs are never taken as
// new inputs, whether they lie beside the photos, in a folder of the rule or in --output-dir,
// and whether the photos are named one by one (as a shell glob names them) or by their folder.
#include "support/batch_fixture.h"
#include "support/image_fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct TBatchRerun : TPlainBatchFixture {
  void SetUp() override {
    TPlainBatchFixture::SetUp();
    for (const char *name : {"trip/a.jpg", "trip/b.jpg", "trip/day2/c.jpg"})
      SaveWithQt(BlockPattern(4, 3, 24), Work.file(name));
  }

  // Every file under trip/, relative to it, sorted.
  QStringList Tree() const {
    QStringList files;
    QDirIterator it(Work.file("trip"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
      files << QDir(Work.file("trip")).relativeFilePath(it.next());
    files.sort();
    return files;
  }
  // The photos of trip/ itself, as "trip/*.jpg" names them.
  QStringList Glob() const {
    QStringList files;
    for (const QString &name : QDir(Work.file("trip")).entryList({"*.jpg"}, QDir::Files, QDir::Name))
      files << Work.file("trip/" + name);
    return files;
  }
};

// The output mark's values as exiftool reads them: program, then source.
QStringList MarkOf(const QString &path) {
  return ExifTool({"-s3", "-XMP-tessella:Program", "-XMP-tessella:Source", path}).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(TBatchRerun, ThreeRunsWriteEachOutputOnceAndThenOnlySkip) {
  const QStringList originals{"a.jpg", "b.jpg", "day2/c.jpg"};
  const struct {
    const char *Name;
    bool Globbed; // the photos named one by one, else the folder with -r
    QStringList Args;
    QStringList Outputs; // relative to trip/
  } cases[] = {
      {"beside the photos, named one by one", true, {"--rename", "<name/>_mark<ext/>"}, {"a_mark.jpg", "b_mark.jpg"}},
      {"beside the photos, folder scanned", false, {"--rename", "<name/>_mark<ext/>"},
       {"a_mark.jpg", "b_mark.jpg", "day2/c_mark.jpg"}},
      {"a folder of the rule", false, {"--rename", "proofs/<name/>_proof<ext/>"},
       {"day2/proofs/c_proof.jpg", "proofs/a_proof.jpg", "proofs/b_proof.jpg"}},
      {"--output-dir inside the input", false, {"--rename", "<name/>_w<ext/>", "-o", "@trip/web"},
       {"web/a_w.jpg", "web/b_w.jpg", "web/day2/c_w.jpg"}},
      {"metadata removed", false, {"--strip-exif", "--rename", "<name/>_mark<ext/>"},
       {"a_mark.jpg", "b_mark.jpg", "day2/c_mark.jpg"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(Work.file("trip")).removeRecursively();
    SetUp();
    QStringList args;
    for (const QString &arg : c.Args)
      args << (arg.startsWith('@') ? Work.file(arg.mid(1)) : arg);
    for (int run = 1; run <= 3; ++run) {
      const CliResult r = Batch(args + (c.Globbed ? Glob() : QStringList{"-r", Work.file("trip")}));
      ASSERT_EQ(r.exitCode, 0) << "run " << run << ": " << r.err.toStdString();
      if (run > 1) {
        EXPECT_TRUE(r.out.startsWith("processed 0,")) << "run " << run << ": " << r.out.toStdString();
      }
    }
    QStringList expected = originals + c.Outputs;
    expected.sort();
    EXPECT_EQ(Tree(), expected);
  }
}

TEST_F(TBatchRerun, OutputsCarryTheMarkAndIncludeMarkedTakesThem) {
  ASSERT_EQ(Batch({"--rename", "<name/>_mark<ext/>", Work.file("trip/a.jpg")}).exitCode, 0);
  const QString output = Work.file("trip/a_mark.jpg");
  EXPECT_EQ(MarkOf(output), (QStringList{"Tessella", "a.jpg"}));

  const CliResult skipped = Batch({"--rename", "<name/>_mark<ext/>", "--json", output});
  EXPECT_EQ(skipped.exitCode, 0);
  EXPECT_TRUE(skipped.out.contains("an output of Tessella, made from \\\"a.jpg\\\"")) << skipped.out.toStdString();
  const CliResult planned = Batch({"--rename", "<name/>_mark<ext/>", "--dry-run", output});
  EXPECT_TRUE(planned.out.contains("skip")) << planned.out.toStdString();
  EXPECT_FALSE(planned.out.contains("write")) << planned.out.toStdString();

  const CliResult taken = Batch({"--rename", "<name/>_mark<ext/>", "--include-marked", output});
  EXPECT_EQ(taken.exitCode, 0) << taken.err.toStdString();
  EXPECT_TRUE(QFile::exists(Work.file("trip/a_mark_mark.jpg")));

  // With the metadata removed the mark stays, but names no source.
  ASSERT_EQ(Batch({"--strip-exif", "--rename", "<name/>_bare<ext/>", Work.file("trip/b.jpg")}).exitCode, 0);
  EXPECT_EQ(MarkOf(Work.file("trip/b_bare.jpg")), (QStringList{"Tessella"}));
}
