// The preview: the picture the batch would write, rendered in the background; superseded
// requests never shown; the zoom limits.
#include "app_fixture.h"

#include "app/files/file_list_panel.h"
#include "app/preview/preview_panel.h"
#include "app/preview/preview_renderer.h"
#include "app/preview/sample_view.h"
#include "core/io/image_load.h"
#include "processing/chain_clone.h"
#include "support/test_support.h"
#include "watermark/compose.h"
#include "watermark/wmt_file.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <functional>

using namespace tessella;
using namespace tessella::apptest;

namespace {

QString SamplePhoto() { return QDir(testsupport::SamplesDir()).filePath("coast.jpg"); }

std::unique_ptr<app::TPreviewRequest> RequestFor(const QString &file, const TWaterMarkItem &watermark) {
  auto request = std::make_unique<app::TPreviewRequest>();
  request->File = file;
  request->Watermark = watermark;
  return request;
}

// A renderer of previews of the sample photo with the bundled showcase watermark, and a record
// of what it delivers.
class PreviewFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
    LoadWatermarkItem("showcase", &Watermark);
  }
  uint64_t RequestSample() { return Renderer.Request(RequestFor(SamplePhoto(), Watermark)); }

  TWaterMarkItem Watermark;
  app::TPreviewRenderer Renderer;
  QSignalSpy Rendered{&Renderer, &app::TPreviewRenderer::Rendered};
};

TEST_F(PreviewFixture, ThePreviewIsThePictureTheCompositionMakes) {
  RequestSample();
  ASSERT_TRUE(Rendered.wait(60000));
  const auto result = Rendered.front().front().value<app::TPreviewResult>();
  ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();

  TJobContext context;
  context.CurrentSourcePath = SamplePhoto();
  QImage expected;
  PreviewWatermark(LoadUprightImageFile(SamplePhoto()), expected, &Watermark, {}, context);
  EXPECT_EQ(result.Sample, expected);
  EXPECT_EQ(result.Original, expected.size());

  // A second picture from the kept photo, with another setting, is the composition's again.
  Watermark.Texts[0]->Opaque = 0.3f;
  RequestSample();
  ASSERT_TRUE(Rendered.wait(60000));
  PreviewWatermark(LoadUprightImageFile(SamplePhoto()), expected, &Watermark, {}, context);
  EXPECT_EQ(Rendered.back().front().value<app::TPreviewResult>().Sample, expected);
}

TEST_F(PreviewFixture, ASupersededPreviewIsNeverShown) {
  RequestSample();
  const uint64_t latest = RequestSample();
  ASSERT_TRUE(Rendered.wait(60000));
  // One more request, rendered after anything of the superseded one would have been shown.
  const uint64_t last = RequestSample();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rendered.size() >= 2; }, 60000));
  ASSERT_EQ(Rendered.size(), 2);
  EXPECT_EQ(Rendered.front().front().value<app::TPreviewResult>().Generation, latest);
  EXPECT_EQ(Rendered.back().front().value<app::TPreviewResult>().Generation, last);
}

TEST_F(AppFixture, ADeletedPhotoRendersNothingButShowsTheTime) {
  const QString photo = QDir(Home.path()).filePath("gone.jpg");
  QFile::copy(SamplePhoto(), photo);
  Open({photo});
  QSignalSpy rendered(&Form->Renderer(), &app::TPreviewRenderer::Rendered);
  ASSERT_TRUE(rendered.wait(60000) || !rendered.isEmpty());
  ASSERT_FALSE(Form->Preview().Image().isNull());
  QFile::remove(photo);
  Form->Redraw();
  ASSERT_TRUE(rendered.wait(60000));
  EXPECT_TRUE(Form->Preview().Image().isNull());
  EXPECT_TRUE(Find<QLabel>("statusPanel5")->text().startsWith("Time: "));
  EXPECT_EQ(Find<QLabel>("statusPanel1")->text(), "Original(px): 3000x2000") << "kept from before";
}

// Zooming goes on from the scale shown (after fitting, from the fitted size) in steps that
// double the scale every two clicks: from 100 % to the smallest scale takes a handful of clicks.
// The slider runs over the whole range.
// Clear and Add All take the photo off the list: the preview shows none, and a picture of it
// still being drawn is not shown when it arrives.
TEST_F(AppFixture, ThePreviewNeverShowsAPhotoNoLongerListed) {
  MakeProgramFolder(true);
  QImage photo(300, 200, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  const QString file = QDir(Home.path()).filePath("listed.png");
  ASSERT_TRUE(photo.save(file));
  const QString empty = QDir(Home.path()).filePath("empty");
  ASSERT_TRUE(QDir().mkpath(empty));
  auto &panel = Open({file}).Preview();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->PreviewBusy(); }, 20000));
  ASSERT_FALSE(panel.Image().isNull());
  const struct {
    const char *Operation;
    std::function<void()> Run;
  } cases[] = {{"Clear", [this] { Form->Files().ClearList(); }},
               {"Add All", [this, empty] {
                  Form->Files().SetFolder(empty);
                  Form->Files().AddAll();
                }}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Operation);
    Form->Files().AddPaths({file});
    Form->Files().SelectFirst();
    Form->Redraw(); // a picture of the photo is on its way
    c.Run();
    EXPECT_TRUE(panel.Image().isNull());
    QTest::qWait(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->PreviewBusy(); }, 20000));
    EXPECT_TRUE(panel.Image().isNull()) << "the picture that arrived late is dropped";
  }
}

TEST(SampleView, ZoomStepsFromTheShownScaleAndStaysBetweenItsLimits) {
  app::TSampleView view;
  view.resize(300, 200);
  view.SetImage(QImage(3000, 2000, QImage::Format_ARGB32));
  const double fitted = view.ShownScale();
  ASSERT_LT(fitted, 0.5);
  view.ZoomIn();
  EXPECT_NEAR(view.Scale(), fitted * app::TSampleView::kZoomStep, 1e-9);
  for (int i = 0; i < 30; ++i)
    view.ZoomIn();
  EXPECT_DOUBLE_EQ(view.Scale(), app::TSampleView::kMaxScale);
  view.ZoomFull();
  EXPECT_DOUBLE_EQ(view.Scale(), 1.0);
  int clicks = 0;
  while (view.Scale() > app::TSampleView::kMinScale && clicks < 25) {
    view.ZoomOut();
    ++clicks;
  }
  EXPECT_LE(clicks, 7);
  view.ZoomOut();
  EXPECT_DOUBLE_EQ(view.Scale(), app::TSampleView::kMinScale);
  view.ZoomFit();
  EXPECT_TRUE(view.Fitting());
}

TEST(PreviewPanel, TheZoomSliderCoversTheRangeAndFollowsTheScale) {
  app::TPreviewPanel panel;
  panel.resize(400, 300);
  panel.ShowImage(QImage(64, 48, QImage::Format_ARGB32));
  auto *slider = panel.findChild<QSlider *>("sldSampleZoom");
  ASSERT_NE(slider, nullptr);
  const struct {
    int Value;
    double Scale;
  } cases[] = {{0, app::TSampleView::kMinScale}, {50, 1.0}, {100, app::TSampleView::kMaxScale}};
  for (const auto &c : cases) {
    slider->setValue(c.Value);
    EXPECT_NEAR(panel.View().Scale(), c.Scale, 1e-9) << c.Value;
  }
  panel.View().ZoomFull();
  EXPECT_EQ(slider->value(), 50);
  EXPECT_EQ(panel.findChild<QLabel *>("lblSampleZoom")->text(), "100 %");
}

} // namespace
