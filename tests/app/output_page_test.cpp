// The Output page's size field, driven as a user does: the kind of resize, its numbers and the
// enlarge choice. The preview shows the photo at that size, and a batch writes it so.
#include "app_fixture.h"

#include "app/batch/batch_runner.h"
#include "app/preview/preview_panel.h"
#include "support/c2pa_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace tessella;
using namespace tessella::apptest;

namespace {

enum { kFullSize, kFitInside, kLongEdge, kShortEdge }; // the entries of the size list

class OutputPageFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
    const QString photo = QDir(Home.path()).filePath("photo.jpg");
    testsupport::SaveWithQt(testsupport::BlockPattern(3, 2, 200), photo);
    Open({photo});
    ASSERT_TRUE(PreviewShown());
  }
  bool PreviewShown() { return QTest::qWaitFor([&] { return !Form->PreviewBusy(); }, 20000); }
  QSize Sample() { return Form->findChild<app::TPreviewPanel *>()->Image().size(); }
  void ChooseSize(int entry) { ChooseEntry(Find<QComboBox>("cbbResizeKind"), entry); }
  // Replaces the number by typing, as a user does: the whole text selected, then the keys.
  void Type(const char *spinBox, int value) {
    auto *spin = Find<QSpinBox>(spinBox);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
  }
};

} // namespace

TEST_F(OutputPageFixture, ThePreviewShowsThePhotoAtTheChosenSize) {
  auto *width = Find<QSpinBox>("edResizeWidth");
  auto *height = Find<QSpinBox>("edResizeHeight");
  auto *enlarge = Find<QCheckBox>("chkResizeEnlarge");
  EXPECT_EQ(Sample(), QSize(600, 400));
  EXPECT_FALSE(width->isEnabled() || enlarge->isEnabled()) << "full size has no numbers";

  ChooseSize(kLongEdge);
  Type("edResizeWidth", 150);
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Sample(), QSize(150, 100));
  EXPECT_EQ(Find<QLabel>("statusPanel3")->text(), "Sample(px): 150x100");
  EXPECT_TRUE(height->isHidden()) << "only a box has a height";

  ChooseSize(kFitInside);
  EXPECT_FALSE(height->isHidden());
  Type("edResizeWidth", 100);
  Type("edResizeHeight", 50);
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Sample(), QSize(75, 50));

  ChooseSize(kShortEdge);
  Type("edResizeWidth", 800);
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Sample(), QSize(600, 400)) << "a smaller photo is not enlarged";
  QTest::mouseClick(enlarge, Qt::LeftButton, {}, QPoint(4, enlarge->height() / 2));
  ASSERT_TRUE(enlarge->isChecked());
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Sample(), QSize(1200, 800));

  ChooseSize(kFullSize);
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(Sample(), QSize(600, 400));
  EXPECT_FALSE(width->isEnabled());
}

TEST_F(OutputPageFixture, ABatchWritesThePhotoAtTheChosenSize) {
  const testsupport::TempDir out;
  ChooseSize(kLongEdge);
  Type("edResizeWidth", 300);
  auto *rule = Find<QLineEdit>("edOutputRenameRule");
  rule->selectAll();
  QTest::keyClicks(rule, out.file("<name/><ext/>"));
  QSignalSpy finished(&Form->Batch(), &app::TBatchRunner::Finished);
  Find<QAbstractButton>("btnBatching")->click();
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_EQ(QImage(out.file("photo.jpg")).size(), QSize(300, 200));
}

// The Rights group, filled as a user does: the texts typed, the data-mining choice picked by its
// caption. A batch writes them into the photo; one carrying Content Credentials is named in the
// summary as having lost them.
TEST_F(OutputPageFixture, TheRightsGroupIsWrittenAndContentCredentialsAreReported) {
  const testsupport::TempDir out;
  auto *creator = Find<QLineEdit>("edRightsCreator");
  EXPECT_EQ(creator->accessibleName(), "Creator");
  QTest::keyClicks(creator, "Ann <name/>");
  QTest::keyClicks(Find<QLineEdit>("edRightsWebStatement"), "https://example.org/terms");
  auto *mining = Find<QComboBox>("cbbRightsDataMining");
  EXPECT_FALSE(mining->accessibleName().isEmpty());
  const int entry = mining->findText("Prohibited for AI/ML training");
  ASSERT_GT(entry, 0);
  ChooseEntry(mining, entry);
  auto *rule = Find<QLineEdit>("edOutputRenameRule");
  rule->selectAll();
  QTest::keyClicks(rule, out.file("<name/><ext/>"));
  const QString signedPhoto = QDir(Home.path()).filePath("photo.jpg");
  testsupport::SignedJpeg(signedPhoto, testsupport::App11Segments(testsupport::ManifestStore(10)));
  QSignalSpy finished(&Form->Batch(), &app::TBatchRunner::Finished);
  Find<QAbstractButton>("btnBatching")->click();
  ASSERT_TRUE(finished.wait(60000));
  const QString written = out.file("photo.jpg");
  EXPECT_EQ(testsupport::ExifTool({"-s3", "-XMP-dc:Creator", written}).trimmed(), "Ann photo");
  EXPECT_EQ(testsupport::ExifTool({"-s3", "-XMP-xmpRights:WebStatement", written}).trimmed(), "https://example.org/terms");
  EXPECT_EQ(testsupport::ExifTool({"-s3", "-XMP-plus:DataMining", written}).trimmed(),
            "http://ns.useplus.org/ldf/vocab/DMI-PROHIBITED-AIMLTRAINING");
  EXPECT_FALSE(testsupport::ReadFile(written).contains("urn:uuid:0c0d-active"));
  ASSERT_EQ(Questions.Informations.size(), 1);
  EXPECT_TRUE(Questions.Informations[0].contains("C2PA Content Credentials")) << Questions.Informations[0].toStdString();
}
