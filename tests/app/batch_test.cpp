// The batch run from the window: the same files as the command line writes, the overwrite
// question in list order, a photo that fails named in the summary, and the summary at the end.
#include "app_fixture.h"

#include "app/batch/batch_runner.h"
#include "app/batch/progress_dialog.h"
#include "app/files/file_list_panel.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTreeView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>

using namespace tessella;
using namespace tessella::apptest;

namespace {

class BatchFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
    for (const QString &name : QDir(testsupport::SamplesDir()).entryList({"*.jpg"}))
      Photos << QDir(testsupport::SamplesDir()).filePath(name);
    Open(Photos);
    Form->findChild<QComboBox *>("cbbWatermark")->setCurrentText("showcase");
    Form->SelectSavedWatermark();
  }
  // Runs the whole list with the rename rule and waits for the end.
  app::TWindowBatchResult Run(const QString &rule) {
    Find<QLineEdit>("edOutputRenameRule")->setText(rule);
    QSignalSpy finished(&Form->Batch(), &app::TBatchRunner::Finished);
    Find<QAbstractButton>("btnBatching")->click();
    EXPECT_TRUE(finished.wait(120000));
    return finished.isEmpty() ? app::TWindowBatchResult{}
                              : finished.front().front().value<app::TWindowBatchResult>();
  }
  QStringList Photos;
  testsupport::TempDir Out;
};

TEST_F(BatchFixture, TheWindowWritesWhatTheCommandLineWrites) {
  Find<QSlider>("trackbarJPEGQ")->setValue(88);
  const app::TWindowBatchResult result = Run(Out.file("window/<name/><ext/>"));
  ASSERT_EQ(result.Outcome.Processed, Photos.size()) << result.Outcome.Error.toStdString();
  ASSERT_EQ(Questions.Informations.size(), 1);
  EXPECT_TRUE(Questions.Informations[0].contains(QStringLiteral("Processed %1,").arg(Photos.size())));

  const auto cli = testsupport::RunCli(QStringList{"batch", "--watermark", "showcase", "--quality",
                                                   "88", "--rename", Out.file("cli/<name/><ext/>")} +
                                       Photos);
  ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
  for (const QString &photo : Photos) {
    const QString name = QFileInfo(photo).fileName();
    EXPECT_EQ(testsupport::ReadFile(Out.file("window/" + name)),
              testsupport::ReadFile(Out.file("cli/" + name)))
        << name.toStdString();
  }
}

TEST_F(BatchFixture, OverwriteQuestionsComeInListOrderAndToAllEndsThem) {
  for (const QString &photo : Photos)
    testsupport::WriteFile(Out.file(QFileInfo(photo).fileName()), "old");
  Questions.Overwrites = {app::TOverwriteAnswer::No, app::TOverwriteAnswer::YesToAll};
  const app::TWindowBatchResult result = Run(Out.file("<name/><ext/>"));
  ASSERT_EQ(Questions.Asked.size(), 2) << "Yes to All answers the rest";
  EXPECT_TRUE(Questions.Asked[0].contains(QFileInfo(Photos[0]).fileName()));
  EXPECT_TRUE(Questions.Asked[1].contains(QFileInfo(Photos[1]).fileName()));
  EXPECT_EQ(testsupport::ReadFile(Out.file(QFileInfo(Photos[0]).fileName())), "old");
  EXPECT_EQ(result.Outcome.Processed, Photos.size() - 1);
  EXPECT_EQ(result.Outcome.Skipped, 1);
}

// Two small photos with a text file named like a photo between them.
QStringList GoodBadGood(const testsupport::TempDir &dir) {
  const QImage picture = testsupport::BlockPattern(4, 3, 8);
  return {testsupport::SaveWithQt(picture, dir.file("in/good.jpg")),
          testsupport::WriteFile(dir.file("in/text-file-named.jpg"), "plain text, no picture"),
          testsupport::SaveWithQt(picture, dir.file("in/good2.jpg"))};
}

// A photo that cannot be read fails alone; the run goes on unless told to stop there, and the
// summary adds up to the list and names the photo.
TEST_F(BatchFixture, AnUnreadablePhotoFailsAloneUnlessTheRunStopsAtIt) {
  const struct {
    bool stop;
    int processed, notTried;
    bool secondWritten;
  } cases[] = {{false, 2, 0, true}, {true, 1, 1, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stop);
    testsupport::TempDir dir;
    auto &files = Form->Files();
    files.ClearList();
    ASSERT_EQ(files.AddPaths(GoodBadGood(dir)), 3);
    auto *stop = Find<QCheckBox>("chkStopAtFirstFailure");
    if (stop->isChecked() != c.stop)
      stop->click();
    Questions.Errors.clear();
    const app::TWindowBatchResult result = Run(dir.file("out/<name/><ext/>"));
    EXPECT_EQ(result.Outcome.Processed, c.processed);
    EXPECT_EQ(result.Outcome.Failed, 1);
    EXPECT_EQ(result.Outcome.Skipped, 0);
    EXPECT_EQ(result.NotTried(), c.notTried);
    EXPECT_TRUE(QFileInfo::exists(dir.file("out/good.jpg")));
    EXPECT_EQ(QFileInfo::exists(dir.file("out/good2.jpg")), c.secondWritten);
    EXPECT_FALSE(QFileInfo::exists(dir.file("out/text-file-named.jpg")));
    ASSERT_EQ(result.Unfinished.size(), 1u);
    EXPECT_EQ(result.Unfinished[0].Input, dir.file("in/text-file-named.jpg"));
    ASSERT_EQ(Questions.Errors.size(), 1) << "a failure is shown as an error";
    const QString summary = Questions.Errors[0];
    EXPECT_TRUE(summary.contains(QStringLiteral("Processed %1, skipped 0, failed 1, not tried %2 (of 3)")
                                     .arg(c.processed)
                                     .arg(c.notTried)))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("text-file-named.jpg failed: ")) << summary.toStdString();
    EXPECT_EQ(summary.contains("stopped at the first failure"), c.stop) << summary.toStdString();
  }
}

// Every photo that is not written is named with the reason, the first ones in the text and all
// of them in the details.
TEST_F(BatchFixture, TheSummaryNamesEverySkippedPhoto) {
  testsupport::TempDir dir;
  const QImage picture = testsupport::BlockPattern(2, 2, 4);
  QStringList photos;
  for (int i = 0; i < 12; ++i) {
    photos << testsupport::SaveWithQt(picture, dir.file(QStringLiteral("in/p%1.jpg").arg(i)));
    testsupport::WriteFile(dir.file(QStringLiteral("out/p%1.jpg").arg(i)), "kept");
  }
  auto &files = Form->Files();
  files.ClearList();
  ASSERT_EQ(files.AddPaths(photos), 12);
  Questions.Overwrites = {app::TOverwriteAnswer::NoToAll};
  const app::TWindowBatchResult result = Run(dir.file("out/<name/><ext/>"));
  EXPECT_EQ(result.Outcome.Skipped, 12);
  ASSERT_EQ(Questions.Informations.size(), 1);
  const QStringList lines = Questions.Informations[0].split('\n');
  EXPECT_TRUE(lines[0].contains("Processed 0, skipped 12, failed 0, not tried 0 (of 12)"));
  for (int i = 0; i < 12; ++i) {
    const QString line = QStringLiteral("p%1.jpg skipped: ").arg(i);
    EXPECT_EQ(lines.filter(line).size(), i < 10 ? 2 : 1) << "in the text and the details: " << i;
  }
  EXPECT_EQ(lines.filter("and 2 more").size(), 1);
}

// A rule that names no file refuses the whole run, which tries nothing and says why.
TEST_F(BatchFixture, ARuleWithoutAFileNameRefusesTheRun) {
  const app::TWindowBatchResult result = Run(Out.file("folder/"));
  EXPECT_EQ(result.NotTried(), Photos.size());
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains("names no file")) << Questions.Errors[0].toStdString();
  EXPECT_FALSE(Form->Batch().Running());
}

TEST_F(BatchFixture, StoppingAtTheFirstFailureIsKeptInTheSettings) {
  EXPECT_FALSE(Find<QCheckBox>("chkStopAtFirstFailure")->isChecked()) << "off by default";
  Find<QCheckBox>("chkStopAtFirstFailure")->click();
  Close();
  EXPECT_TRUE(QString::fromUtf8(testsupport::ReadFile(SettingsFile())).contains("StopAtFirstFailure=1"));
  Open();
  EXPECT_TRUE(Find<QCheckBox>("chkStopAtFirstFailure")->isChecked());
}

TEST_F(BatchFixture, SingleWithoutASelectedPhotoOnlyShowsTheTime) {
  Form->Files().List()->clearSelection();
  Find<QAbstractButton>("btnSingle")->click();
  EXPECT_FALSE(Form->Batch().Running());
  EXPECT_EQ(Find<QLabel>("statusPanel5")->text(), "Time: 0.000s");
}

TEST(ProgressDialog, DurationsReadAsClockTimes) {
  EXPECT_EQ(app::DurationText(65), "1:05");
  EXPECT_EQ(app::DurationText(3723), "1:02:03");
  EXPECT_EQ(app::DurationText(-3), "0:00");
}

} // namespace

// The dialog words each finished file itself: numbers of the run, then the photo and the name
// its output got (a missing photo shows the name before it, or none).
TEST(ProgressDialogLines, FinishedFilesAreWordedByTheDialog) {
  const struct {
    TBatchStep Step;
    const char *Line;
  } cases[] = {
      {{1, 4, "/in/gone.jpg", ""}, "Processed 1 of 4. [gone.jpg -> ]"},
      {{2, 4, "/in/a.jpg", "/out/a_mark.jpg"}, "Processed 2 of 4. [a.jpg -> a_mark.jpg]"},
      {{6, IBatchProgress::kUnknownTotal, "/in/f.jpg", "/out/f_mark.jpg"}, "Processed 6. [f.jpg -> f_mark.jpg]"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(app::FileDoneLine(c.Step).toStdString(), c.Line);
}
