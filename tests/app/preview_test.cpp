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
#include <QTest>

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

TEST(SampleView, ZoomStaysBetweenItsLimits) {
  app::TSampleView view;
  view.resize(300, 200);
  view.SetImage(QImage(64, 48, QImage::Format_ARGB32));
  view.ZoomIn();
  EXPECT_DOUBLE_EQ(view.Scale(), 1.1) << "after fitting, the first Zoom In shows 110 %";
  for (int i = 0; i < 30; ++i)
    view.ZoomIn();
  EXPECT_DOUBLE_EQ(view.Scale(), app::TSampleView::kMaxScale);
  view.ZoomFull();
  EXPECT_DOUBLE_EQ(view.Scale(), 1.0);
  for (int i = 0; i < 21; ++i)
    view.ZoomOut();
  EXPECT_NEAR(view.Scale(), 0.1094, 1e-3);
  view.ZoomOut();
  EXPECT_DOUBLE_EQ(view.Scale(), app::TSampleView::kMinScale);
  view.ZoomOut();
  EXPECT_DOUBLE_EQ(view.Scale(), app::TSampleView::kMinScale);
  view.ZoomFit();
  EXPECT_TRUE(view.Fitting());
}

} // namespace
