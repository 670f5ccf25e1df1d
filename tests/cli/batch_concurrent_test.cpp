// Two batches writing one folder at once, neither with --overwrite: each output is written by one
// of them, whole, and never replaced by the other; the other counts it as skipped.
#include "support/batch_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

using namespace testsupport;

namespace {

// Twenty copies of one photo, each raced for by both runs.
constexpr int kRacedPhotos = 20;

// One run's --json report, with file objects keyed by output file name so both runs' reports are
// looked up by the same name found in out/.
struct TRacedRun {
  std::map<QString, QJsonObject> Files; // by output file name
  QJsonObject Summary;
};

TRacedRun ReadRacedRun(const QByteArray &json) {
  TRacedRun report;
  for (const QByteArray &line : json.split('\n')) {
    // A line that is not a JSON object, such as the empty one after the final newline, gives an
    // empty object and matches neither type.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object["type"] == "file")
      report.Files[QFileInfo(object["output"].toString()).fileName()] = object;
    else if (object["type"] == "summary")
      report.Summary = object;
  }
  return report;
}

struct TBatchConcurrent : TPlainBatchFixture {
  void SetUp() override {
    TPlainBatchFixture::SetUp();
    // Every input has the same bytes, so two outputs of one name differ only by the quality of the
    // run that wrote them.
    const QString first = SaveWithQt(BlockPattern(16, 12, 20), Work.file("in/p00.jpg"));
    for (int i = 1; i < kRacedPhotos; ++i)
      ASSERT_TRUE(QFile::copy(first, Work.file(QStringLiteral("in/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')))));
  }

  // The arguments of a run at a quality of its own, so that its outputs are told apart by bytes.
  QStringList Args(int quality, const QString &out) const {
    return {"batch", "--watermark", "plain", "--seed", "5", "--jobs", "2", "--json", "--quality",
            QString::number(quality), "--rename", out + "/<name/><ext/>", Work.file("in")};
  }

  // Starts the process without waiting, so both runs go at once; each gets the fixture's program
  // folder through TESSELLA_HOME.
  void Start(QProcess &run, const QStringList &args) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TESSELLA_HOME", Home.path());
    run.setProcessEnvironment(env);
    run.start(qEnvironmentVariable("TESSELLA_CLI"), args);
  }
};

} // namespace

TEST_F(TBatchConcurrent, EachOutputIsWrittenByOneRunAndKeptByTheOther) {
  // Each quality is first run alone into its own alone<q> folder, giving the reference bytes of
  // that run's outputs.
  const int qualities[2] = {40, 90};
  // What each run writes on its own, to tell afterwards whose bytes a file holds.
  for (int q : qualities)
    ASSERT_EQ(RunCli(Args(q, Work.file(QStringLiteral("alone%1").arg(q))), {}, {"TESSELLA_HOME=" + Home.path()}).exitCode, 0);

  QProcess runs[2];
  for (int r = 0; r < 2; ++r)
    Start(runs[r], Args(qualities[r], Work.file("out")));
  TRacedRun reports[2];
  for (int r = 0; r < 2; ++r) {
    ASSERT_TRUE(runs[r].waitForFinished(120000));
    EXPECT_EQ(runs[r].exitCode(), 0) << runs[r].readAllStandardError().toStdString();
    reports[r] = ReadRacedRun(runs[r].readAllStandardOutput());
    // Within one run every photo is either written or skipped, never failed.
    EXPECT_EQ(reports[r].Summary["processed"].toInt() + reports[r].Summary["skipped"].toInt(), kRacedPhotos);
    EXPECT_EQ(reports[r].Summary["failed"].toInt(), 0);
  }
  // Across both runs the written counts add to 20, so each output was written by exactly one run.
  EXPECT_EQ(reports[0].Summary["processed"].toInt() + reports[1].Summary["processed"].toInt(), kRacedPhotos);

  // Hidden files are listed too, so a leftover temporary counts against the expected 20.
  const QStringList outputs = QDir(Work.file("out")).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(outputs.size(), kRacedPhotos) << outputs.join(' ').toStdString() << ": no temporary is left";
  for (const QString &name : outputs) {
    SCOPED_TRACE(name.toStdString());
    int writer = -1;
    for (int r = 0; r < 2; ++r) {
      // operator[] yields an empty object for a name a run did not report, which has no status and
      // then fails the skipped check.
      const QJsonObject file = reports[r].Files[name];
      if (file["status"] == "written") {
        EXPECT_EQ(writer, -1) << "both runs say they wrote it: one replaced the other's";
        writer = r;
      } else {
        EXPECT_EQ(file["status"], "skipped");
        const QString why = file["error"].toString();
        // A run skips either because the file already existed when it looked or because the other
        // run wrote it meanwhile.
        EXPECT_TRUE(why == "written meanwhile by another process" || why.endsWith("\" exists")) << why.toStdString();
      }
    }
    ASSERT_NE(writer, -1);
    // The file must match the reference of the writer's quality, 40 or 90, so it was not replaced
    // by the other run.
    EXPECT_EQ(ReadFile(Work.file("out/" + name)),
              ReadFile(Work.file(QStringLiteral("alone%1/").arg(qualities[writer]) + name)))
        << "the file holds the bytes of the run that says it wrote it";
  }
}
