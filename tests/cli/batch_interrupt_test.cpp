/*
 * Sends SIGINT or SIGTERM to a one-job batch of 60 photos once its first output appears. It then
 * checks that the process exits normally with the signal's exit code and has written fewer than
 * all photos. Its summary must report a processed count equal to the files present, and no .tmp
 * file may be left behind.
 */
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int kPhotos = 60;

// Photos enough that the run is still busy when the first output appears.
QString ManyPhotos(const TempDir &work) {
  const QString first = SaveWithQt(BlockPattern(40, 30, 40), work.file("in/p00.jpg"));
  for (int i = 1; i < kPhotos; ++i)
    QFile::copy(first, work.file(QStringLiteral("in/p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
  return work.file("in");
}

} // namespace

TEST(CliBatch, SignalsStopBetweenPhotosReportAndLeaveNoTemporaryFile) {
  const struct {
    int signal, exitCode;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.signal);
    TempDir home, work;
    WriteFile(home.file("Settings/plain.wmt"),
              "[Watermark]\nLocation=8\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/>\nFamily=DejaVu Sans\nSize=20\n");
    const QString in = ManyPhotos(work);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TESSELLA_HOME", home.path());
    run.setProcessEnvironment(env);
    run.start(qEnvironmentVariable("TESSELLA_CLI"), {"batch", "--watermark", "plain", "--rename",
                                                     work.path() + "/out/<name/><ext/>", "--jobs", "1", in});
    ASSERT_TRUE(run.waitForStarted());
    const QDir out(work.file("out"));
    // Polls every 2 ms until an output exists, or until the process ends on its own.
    while (run.state() == QProcess::Running && out.entryList(QDir::Files).isEmpty())
      QThread::msleep(2);
    ::kill(pid_t(run.processId()), c.signal);
    run.waitForFinished(-1);
    const QString said = QString::fromUtf8(run.readAllStandardOutput());
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), c.exitCode) << said.toStdString();
    const QStringList written = out.entryList(QDir::Files | QDir::Hidden);
    EXPECT_LT(written.size(), kPhotos);
    // The summary's processed count must equal the outputs present, so no photo was counted
    // without its file.
    EXPECT_TRUE(said.startsWith(QStringLiteral("processed %1,").arg(written.size()))) << said.toStdString();
    EXPECT_TRUE(written.filter(".tmp").isEmpty()) << written.join(' ').toStdString();
  }
}
