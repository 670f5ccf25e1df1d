// The frame picker with real widgets: the background scan of the Scalable frames folder, broken
// files left out without gaps, the chosen frame (also from a subfolder), the preview, and
// closing while the scan still runs.
#include "app_fixture.h"

#include "app/dialogs/frame_picker.h"
#include "app/dialogs/window_dialog_host.h"
#include "core/base/translate.h"
#include "processing/frames/frame_folder_fixture.h"
#include "processing/frames/frame_items.h"
#include "processing/item_catalogue.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace tessella;
using namespace tessella::app;
using namespace tessella::apptest;

namespace {

// Drives the Scalable frame item's setting dialog against a temporary frames folder. Each test
// writes its frame files into Frames, and Scope is built on that path for the fixture's lifetime.
class FramePickerFixture : public AppFixture {
protected:
  // The host is installed before any dialog can open. The scope is made only after the temporary
  // folder is known to be valid. Every image handed to the preview callback is appended to
  // Previews, so tests can count how many previews arrived.
  void SetUp() override {
    AppFixture::SetUp();
    Host.Install();
    ASSERT_TRUE(Frames.isValid());
    Scope = std::make_unique<frametest::TScalableFolderScope>(Frames.path());
    Item.SetOnPreview([this](const IGPImage &picture, uint32_t) { Previews.push_back(picture); });
  }
  void TearDown() override {
    // Scope is released before the base teardown, the reverse of the order SetUp built things in.
    Scope.reset();
    AppFixture::TearDown();
  }
  // The script is queued on Questions for the next modal dialog that ConfigDialog opens. The
  // dynamic_cast to a reference throws std::bad_cast if that dialog is not a TFrameListDlg.
  void Pick(std::function<void(TFrameListDlg &)> script) {
    Questions.ModalScripts.push_back(
        [script](QWidget &dialog) { script(dynamic_cast<TFrameListDlg &>(dialog)); });
    Item.ConfigDialog();
  }
  // Waits at most 30 seconds and returns false on timeout, so callers ASSERT on the result before
  // reading the list.
  static bool WaitForScan(TFrameListDlg &picker) {
    return QTest::qWaitFor([&] { return picker.ScanEnded(); }, 30000);
  }
  // Collects the row texts in list order. Callers sort them when the scan order does not matter.
  static QStringList Names(TFrameListDlg &picker) {
    QStringList names;
    for (int i = 0; i < picker.List()->count(); ++i)
      names << picker.List()->item(i)->text();
    return names;
  }
  // Needs exactly one row with that exact text. A failed ASSERT here only returns from Choose, not
  // from the calling test.
  static void Choose(TFrameListDlg &picker, const QString &name) {
    const auto found = picker.List()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    picker.List()->setCurrentItem(found.first());
  }
  // The stored frame is the item's first parameter, a path relative to the frames folder, such as
  // "Sub" plus the separator plus "nested.nlf".
  QString FrameValue() { return Item.GetParams()[0].Value.toString(); }

  QTemporaryDir Frames;
  std::unique_ptr<frametest::TScalableFolderScope> Scope;
  // Built on Questions, so modal dialogs run the scripts queued by Pick.
  TWindowDialogHost Host{Questions, nullptr};
  TImageProcessFrameScalable Item{nullptr};
  std::vector<IGPImage> Previews;
};

// Two readable frames, one of them in a subfolder, plus the broken files. The progress maximum of
// 5 means three broken files were counted next to the two readable ones.
TEST_F(FramePickerFixture, ListsEveryReadableFrameWithoutGapsAndReturnsTheChosenOne) {
  const QString sub = QDir(Frames.path()).filePath("Sub");
  QDir().mkpath(sub);
  frametest::WriteTenPixelFrame(Frames.path(), "plain");
  frametest::WriteBrokenFrames(Frames.path());
  frametest::WriteTenPixelBinaryFrame(sub, "nested");
  Pick([](TFrameListDlg &picker) {
    EXPECT_EQ(picker.windowTitle(), Tr("Scalable Frame") + Tr(" - Setting"));
    EXPECT_FALSE(picker.PreviewChecked());
    ASSERT_TRUE(WaitForScan(picker));
    QStringList names = Names(picker);
    // Sorted because the scan does not promise any order.
    names.sort();
    EXPECT_EQ(names, (QStringList{"nested", "plain"})) << "broken files leave no row behind";
    for (int i = 0; i < picker.List()->count(); ++i) {
      // Every surviving row has a 100x100 thumbnail and a resolvable entry path.
      const QPixmap thumb = picker.List()->item(i)->icon().pixmap(100, 100);
      EXPECT_EQ(thumb.size(), QSize(100, 100));
      EXPECT_TRUE(picker.EntryPath(i).has_value());
    }
    auto *progress = picker.findChild<QProgressBar *>("pbarLoad");
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_EQ(progress->maximum(), 5) << "the broken files count in the progress";
    Choose(picker, "nested");
    picker.findChild<QPushButton *>("btnOk")->click();
  });
  // A binary frame picked from a subfolder is stored with its folder, the native separator and the
  // .nlf extension.
  EXPECT_EQ(FrameValue(), QStringLiteral("Sub") + QDir::separator() + "nested.nlf");
  EXPECT_FALSE(Item.GetParamsChanged()) << "the picker does not mark the item changed";

  // Opened again, the stored frame is shown chosen; Cancel keeps it.
  Pick([](TFrameListDlg &picker) {
    ASSERT_TRUE(WaitForScan(picker));
    ASSERT_GE(picker.SelectedIndex(), 0);
    EXPECT_EQ(picker.List()->item(picker.SelectedIndex())->text(), "nested");
    // Picking another row and then pressing Cancel must leave the stored value unchanged.
    Choose(picker, "plain");
    picker.findChild<QPushButton *>("btnCancel")->click();
  });
  EXPECT_EQ(FrameValue(), QStringLiteral("Sub") + QDir::separator() + "nested.nlf");
}

// The 60x40 photo with a frame ten pixels wide on each side becomes 80x60.
TEST_F(FramePickerFixture, PreviewShowsTheSelectedFrameAroundThePhoto) {
  frametest::WriteTenPixelFrame(Frames.path(), "plain");
  const IGPImage photo = frametest::MakeSolidPicture(60, 40, 0xFF808080u);
  Item.SetSource(photo);
  Pick([&](TFrameListDlg &picker) {
    ASSERT_TRUE(WaitForScan(picker));
    picker.findChild<QCheckBox *>("chkPreview")->setChecked(true);
    // No entry chosen yet: the item's own frame, none, gives the photo unchanged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Previews.size() == 1; }, 20000));
    EXPECT_EQ(Previews[0]->Pixels().size(), QSize(60, 40));
    Choose(picker, "plain");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Previews.size() == 2; }, 20000));
    EXPECT_EQ(Previews[1]->Pixels().size(), QSize(80, 60)) << "a ten-pixel frame all round";
    // Pixel (0,0) lies inside the ten-pixel border, so it carries the frame's colour.
    EXPECT_EQ(frametest::PixelAt(Previews[1], 0, 0), frametest::kFrameSkinColor);
    EXPECT_EQ(FrameValue(), "") << "previewing does not change the item";
    picker.findChild<QCheckBox *>("chkPreview")->setChecked(false);
    // Unchecking the box hands the unframed photo back as the last preview.
    EXPECT_EQ(Previews.back(), photo);
  });
  EXPECT_EQ(FrameValue(), "");
}

// Forty files keep the scan running after the first entry. They are named frame00 to frame39
// through the two-digit, zero-padded arg call.
TEST_F(FramePickerFixture, ClosingDuringTheScanStopsItAndKeepsTheEntriesShown) {
  constexpr int kFiles = 40;
  for (int i = 0; i < kFiles; ++i)
    frametest::WriteTenPixelFrame(Frames.path(), QStringLiteral("frame%1").arg(i, 2, 10, QChar('0')));
  QString chosen;
  Pick([&](TFrameListDlg &picker) {
    // Close as soon as the first thumbnail is in, choosing it.
    QObject::connect(&picker, &TFrameListDlg::EntryAdded, &picker, [&picker](int index) {
      if (index != 0)
        return;
      picker.List()->setCurrentRow(0);
      picker.findChild<QPushButton *>("btnOk")->click();
    });
    // The dialog is hidden first, then the scan is awaited. A count below 40 shows that closing
    // stopped the scan early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.isVisible(); }, 30000));
    chosen = picker.List()->item(0)->text();
    ASSERT_TRUE(WaitForScan(picker));
    EXPECT_LT(picker.List()->count(), kFiles) << "the scan stopped before the end";
    EXPECT_GE(picker.List()->count(), 1) << "what was shown stays";
  });
  // A text frame picked at the top level is stored as its name plus ".ini".
  EXPECT_EQ(FrameValue(), chosen + ".ini");
}

} // namespace
