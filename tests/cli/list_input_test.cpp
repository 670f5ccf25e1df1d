// `tessella-cli batch @FILE` reads the list the window exports ("caption", "path" lines with a
// byte-order mark) as well as plain paths, one a line.
#include "support/batch_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliListInput, BatchReadsTheWindowsListAndPlainPaths) {
  TempDir home, work;
  const QStringList env = {"TESSELLA_HOME=" + home.path()};
  WriteFile(home.file("Settings/plain.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=w\nFG=#FFFFFF\nFamily=DejaVu Sans\nSize=8\n");
  const QString a = SaveWithQt(BlockPattern(2, 2, 8), work.file("photos/a.jpg"));
  const QString b = SaveWithQt(BlockPattern(2, 2, 8), work.file("photos/my trip, 2024/b.jpg"));
  const auto quoted = [](const QString &caption, const QString &path) {
    return ("\"" + caption + "\", \"" + path + "\"").toUtf8();
  };
  const struct {
    const char *Name;
    QByteArray Text;
    QStringList Written;
    const char *Warned;
  } cases[] = {
      {"the window's export", "\xEF\xBB\xBF" + quoted("a.jpg", a) + "\r\n" + quoted("b.jpg", b) + "\r\n",
       {"a_w.jpg", "b_w.jpg"}, nullptr},
      {"plain paths and blank lines", "\n" + b.toUtf8() + "\n\n  \n" + a.toUtf8() + "\n", {"a_w.jpg", "b_w.jpg"},
       nullptr},
      {"both kinds, and a line that is neither", quoted("b.jpg", b) + "\n\"x\", \"y\", \"z\"\n" + a.toUtf8() + "\n",
       {"a_w.jpg", "b_w.jpg"}, "line 2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(work.file("out")).removeRecursively();
    const QString list = WriteFile(work.file("list.txt"), c.Text);
    const CliResult r = RunCli({"batch", "--watermark", "plain", "--rename", work.path() + "/out/<name/>_w<ext/>",
                                "@" + list},
                               {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(work.file("out")).entryList(QDir::Files), c.Written);
    if (c.Warned)
      EXPECT_TRUE(r.err.contains(list + ", " + c.Warned + ":")) << r.err.toStdString();
    else
      EXPECT_FALSE(r.err.contains("warning")) << r.err.toStdString();
  }
}

namespace {

struct TStreamedList : TPlainBatchFixture {
  QString Photo;

  void SetUp() override {
    TPlainBatchFixture::SetUp();
    Photo = SaveWithQt(BlockPattern(2, 2, 8), Work.file("photos/a.jpg"));
    SaveWithQt(BlockPattern(2, 2, 8), Work.file("photos/b.jpg"));
  }
  QStringList Args() const {
    return {"batch", "--watermark", "plain", "--jobs", "1", "--rename", Work.path() + "/out/<name/>_w<ext/>", "-"};
  }
};

} // namespace

// Paths on stdin are planned and written as they arrive: the first photo is done while the
// program that lists them is still at work.
TEST_F(TStreamedList, PathsOnStdinAreWorkedThroughAsTheyArrive) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TESSELLA_HOME", Home.path());
  run.setProcessEnvironment(env);
  run.start(qEnvironmentVariable("TESSELLA_CLI"), Args());
  ASSERT_TRUE(run.waitForStarted());
  run.write(Work.file("photos/a.jpg").toUtf8() + "\n");
  ASSERT_TRUE(run.waitForBytesWritten(5000));
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(Work.file("out/a_w.jpg")) && run.state() == QProcess::Running && waited.elapsed() < 60000)
    QThread::msleep(5);
  EXPECT_TRUE(QFile::exists(Work.file("out/a_w.jpg"))) << "nothing written before the list ended";
  EXPECT_EQ(run.state(), QProcess::Running) << "the list is still open";
  run.write(Work.file("photos/b.jpg").toUtf8() + "\n");
  run.closeWriteChannel();
  ASSERT_TRUE(run.waitForFinished(60000));
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  EXPECT_TRUE(run.readAllStandardOutput().startsWith("processed 2, skipped 0, failed 0"));
  EXPECT_EQ(QDir(Work.file("out")).entryList(QDir::Files), QStringList({"a_w.jpg", "b_w.jpg"}));
}

// A list far larger than the room the program is given goes through: it is never held whole.
// (Each line is one long path to the same photo, so the run writes it once.)
TEST_F(TStreamedList, AListLargerThanTheAddressSpaceGoesThrough) {
  const QString longPath = Work.path() + "/" + QString("./").repeated(480) + "photos/a.jpg";
  constexpr int kLines = 150000; // some 150 MB of list
  constexpr qint64 kAddressSpace = qint64(400) << 20;
  const QString script = QStringLiteral("yes \"$1\" | head -n %1 | MALLOC_ARENA_MAX=1 prlimit --as=%2 \"$2\" \"${@:3}\"")
                             .arg(kLines)
                             .arg(kAddressSpace);
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TESSELLA_HOME", Home.path());
  run.setProcessEnvironment(env);
  run.start("bash", QStringList{"-c", script, "bash", longPath, qEnvironmentVariable("TESSELLA_CLI")} + Args());
  ASSERT_TRUE(run.waitForFinished(120000));
  const QString err = QString::fromUtf8(run.readAllStandardError());
  EXPECT_EQ(run.exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(run.readAllStandardOutput().startsWith("processed 1, skipped 0, failed 0")) << err.toStdString();
  EXPECT_EQ(QDir(Work.file("out")).entryList(QDir::Files), QStringList({"a_w.jpg"}));
}

// What cannot be known before a list on stdin has been read is decided as each path arrives:
// the run stops at the first missing input when told to, ends with a usage error at a rule that
// names a photo itself (after the photos before it), and a dry run prints each plan line.
TEST_F(TStreamedList, ProblemsOfAStreamedListAreMetWhereTheyStand) {
  const QString a = Work.file("photos/a.jpg"), b = Work.file("photos/b.jpg"), gone = Work.file("photos/gone.jpg");
  const struct {
    const char *Label;
    QStringList Flags; // before "-"
    QStringList Lines;
    int ExitCode;
    QString Out;       // the start of stdout
    QString Err;       // in stderr
    QStringList Written;
  } cases[] = {
      {"a missing path fails and the run goes on", {}, {a, gone, b}, 1, "processed 2, skipped 0, failed 1",
       "gone.jpg: no such file or folder", {"a_w.jpg", "b_w.jpg"}},
      {"told to stop at the first failure", {"--stop-on-error"}, {a, gone, b}, 1, "processed 1, skipped 0, failed 1",
       "gone.jpg: no such file or folder", {"a_w.jpg"}},
      {"a rule that names the photo itself", {"--overwrite", "--rename", Work.path() + "/photos/<name/><ext/>"},
       {a, b}, 2, "processed 0, skipped 0, failed 0", "names the source \"" + a + "\" itself", {}},
      {"a dry run", {"--dry-run"}, {a, gone}, 1, a + " -> " + Work.file("out/a_w.jpg") + " (write)",
       "gone.jpg: no such file or folder", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Label);
    QDir(Work.file("out")).removeRecursively();
    const QByteArray photoA = ReadFile(a);
    QStringList args = Args();
    args.removeLast();
    const CliResult r = RunCli(args + c.Flags + QStringList{"-"}, (c.Lines.join('\n') + '\n').toUtf8(),
                               {"TESSELLA_HOME=" + Home.path()});
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(c.Out)) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(c.Err)) << r.err.toStdString();
    EXPECT_EQ(QDir(Work.file("out")).entryList(QDir::Files), c.Written);
    EXPECT_EQ(ReadFile(a), photoA) << "the photo itself is never replaced";
  }
}
