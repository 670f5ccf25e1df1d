// The Output page's size field, driven as a user does: the kind of resize, its numbers and the
// enlarge choice. The preview shows the photo at that size, and a batch writes it so.
#include "app_fixture.h"

#include "app/batch/batch_runner.h"
#include "app/preview/preview_panel.h"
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
