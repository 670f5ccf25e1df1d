// The batch run from the window: the same files as the command line writes, the overwrite
// question in list order, and the summary at the end.
#include "app_fixture.h"

#include "app/batch/batch_runner.h"
#include "app/batch/progress_dialog.h"
#include "app/files/file_list_panel.h"
#include "support/test_support.h"

#include <QAbstractButton>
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
