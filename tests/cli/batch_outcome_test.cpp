// What a batch reports and how it exits when files cannot be taken, named or written, and that
// its dry run plans the same: a file the run would fail is failed in the plan too.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A batch with a watermark file that writes each photo's name, in a program folder of its own.
struct TBatchExit : ::testing::Test {
  TempDir Home, Work;
  const QString Watermark = WriteFile(Work.file("name.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\n"
                                                             "Enabled=1\nText=<name/>\nFG=#000000\nFamily=DejaVu Sans\n");

  CliResult Batch(const QStringList &args) const {
    return RunCli(QStringList{"batch", "--watermark", Watermark} + args, {}, {"TESSELLA_HOME=" + Home.path()});
  }
  QStringList OutputFiles(const QString &folder) const {
    QStringList files;
    for (const QFileInfo &info : QDir(folder + "/out").entryInfoList(QDir::Files | QDir::Hidden))
      files << info.fileName();
    return files;
  }
};

// A photo written in the folder, or with "garbage" bytes that no decoder takes.
QString MakeInput(const QString &folder, const QString &name, const QStringList &tags) {
  if (name.startsWith("garbage"))
    return WriteFile(folder + "/in/" + name, QByteArray("\xFF\xD8 not really a photo", 22));
  // Qt picks the writer by the extension: a JPEG under another name is written as .jpg first.
  const QString jpeg = SaveWithQt(BlockPattern(4, 3, 16), folder + "/in/" + name + ".jpg");
  if (!tags.isEmpty())
    WriteTags(jpeg, tags);
  const QString path = folder + "/in/" + name;
  QFile::rename(jpeg, path);
  return path;
}

} // namespace

TEST_F(TBatchExit, TheDryRunPlansAndExitsAsTheRunDoes) {
  const struct {
    const char *Label;
    QStringList Inputs;     // under in/
    QStringList Tags;       // written into every input
    QString Rule;           // under out/
    QString Existing;       // an output there before the run
    int ExitCode;
    const char *Planned;    // in the dry run's stdout or stderr
    const char *Reported;   // in the run's stderr
    const char *Summary;    // the run's summary line
  } cases[] = {
      {"a photo is written", {"a.jpg"}, {}, "<name/>_w<ext/>", {}, 0, "(write)", "", "processed 1, skipped 0, failed 0"},
      {"an existing output stays a skip", {"a.jpg"}, {}, "<name/>_w<ext/>", "a_w.jpg", 0, "(skip)", "", "processed 0, skipped 1, failed 0"},
      {"a JPEG named .pn", {"w.pn"}, {}, "<name/>_w<ext/>", {}, 1, "w.pn: not an image file", "w.pn: not an image file",
       "processed 0, skipped 0, failed 1"},
      {"a file no decoder reads", {"garbage.jpg"}, {}, "<name/>_w<ext/>", {}, 1, "garbage.jpg (fail", "garbage.jpg: ",
       "processed 0, skipped 0, failed 1"},
      {"two photos for one output", {"x/same.jpg", "y/same.jpg"}, {}, "<name/><ext/>", {}, 1, "would replace",
       "would replace", "processed 1, skipped 0, failed 1"},
      {"a name with colons", {"a.jpg"}, {}, "12:30:45", {}, 1, "(fail: File rename rule ERROR", "INVALID char",
       "processed 0, skipped 0, failed 1"},
      {"a name with a bar", {"a.jpg"}, {}, "a|b", {}, 1, "(fail: File rename rule ERROR", "INVALID char",
       "processed 0, skipped 0, failed 1"},
      {"a name with a quote", {"a.jpg"}, {}, "q\"x", {}, 1, "(fail: File rename rule ERROR", "INVALID char",
       "processed 0, skipped 0, failed 1"},
      {"a camera value with angle brackets", {"a.jpg"}, {"-Model=Cam<1>"}, "<model/>", {}, 1,
       "(fail: File rename rule ERROR", "INVALID char", "processed 0, skipped 0, failed 1"},
  };
  int row = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Label);
    const QString folder = Work.file(QString::number(row++));
    QStringList inputs;
    for (const QString &name : c.Inputs)
      inputs << MakeInput(folder, name, c.Tags);
    if (!c.Existing.isEmpty())
      WriteFile(folder + "/out/" + c.Existing, "old bytes");
    const QStringList args = QStringList{"--rename", folder + "/out/" + c.Rule} + inputs;
    const QStringList before = OutputFiles(folder);

    const CliResult plan = Batch(QStringList{"--dry-run"} + args);
    EXPECT_EQ(plan.exitCode, c.ExitCode) << plan.out.toStdString() << plan.err.toStdString();
    EXPECT_TRUE((plan.out + plan.err).contains(c.Planned)) << plan.out.toStdString() << plan.err.toStdString();
    EXPECT_EQ(OutputFiles(folder), before) << "a dry run writes nothing";

    const CliResult run = Batch(args);
    EXPECT_EQ(run.exitCode, c.ExitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.Reported)) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(c.Summary)) << run.out.toStdString();
    if (c.ExitCode != 0 && QString(c.Summary).startsWith("processed 0")) {
      EXPECT_EQ(OutputFiles(folder), before) << "nothing written for a failed photo";
    }
  }
}
