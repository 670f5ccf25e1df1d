// The preview: every editor change renders the selected photo as the batch would write it, in
// the background; the status bar shows the sizes, the number of files and the time.
#include "app/main_form.h"
#include "app/main_form_snapshot.h"

#include "app/chains/chain_page.h"
#include "app/editor/image_page.h"
#include "app/files/file_list_panel.h"
#include "app/preview/preview_panel.h"
#include "app/preview/preview_renderer.h"
#include "app/preview/sample_view.h"
#include "core/base/translate.h"

#include <QLabel>
#include <QProgressBar>

namespace tessella::app {

void TMainForm::RedrawPreview() {
  const QString file = FFiles->SelectedFile();
  FBinding->ImageFolder = FFiles->Folder();
  FBinding->SourceFile = file;
  if (file.isEmpty()) {
    FRenderer->Cancel();
    FAwaitedPreview = 0;
    FPreview->View().SetElements({});
    FPreview->ShowImage({}, {}, Tr("Select a photo to see the watermark on it."));
    FProgress->setRange(0, 1);
    UpdateStatus();
    return;
  }
  auto request = std::make_unique<TPreviewRequest>();
  TakeEditorSnapshot(*request);
  // Values the model normalises show in the controls at once.
  FBinding->WatermarkToEditor(FWatermark, FTextIndex, FImageIndex);
  request->File = file;
  request->ImageFolder = FFiles->Folder();
  request->Mode = FBinding->WatermarkDrawMode;
  FAwaitedPreview = FRenderer->Request(std::move(request));
  FProgress->setRange(0, 0); // busy until the picture arrives
}

void TMainForm::PreviewRendered(const TPreviewResult &result) {
  FAwaitedPreview = 0;
  // A photo taken off the list meanwhile is not shown.
  if (result.File != FFiles->SelectedFile()) {
    RedrawPreview();
    return;
  }
  FProgress->setRange(0, 1);
  FPreview->View().SetElements(result.Elements);
  if (!result.Sample.isNull()) {
    FPreview->ShowImage(result.Sample);
    ShowStatus(1, Tr("Original(px): %dx%d")
                      .replace(QLatin1String("%dx%d"), QStringLiteral("%1x%2"))
                      .arg(result.Original.width())
                      .arg(result.Original.height()));
  } else {
    FPreview->ShowImage({}, {}, result.File + QLatin1Char('\n') + result.Error);
  }
  ShowElapsed(result.Seconds);
  UpdateStatus();
}

void TMainForm::ShowStatus(int panel, const QString &text) {
  FStatusPanels[size_t(panel)]->setText(text);
}

void TMainForm::ShowElapsed(double seconds) { ShowStatus(5, FillFormat(Tr("Time: %.3fs"), {seconds})); }

void TMainForm::UpdateStatus() {
  auto size = [](const char *format, QSize value) {
    return FillFormat(Tr(format), {std::max(0, value.width()), std::max(0, value.height())});
  };
  ShowStatus(2, size(TrNoop("Watermark(px): %dx%d"), FImage->PictureSize()));
  ShowStatus(3, size(TrNoop("Sample(px): %dx%d"), FPreview->Image().size()));
  ShowStatus(4, FillFormat(Tr("File(s): %d"), {FFiles->Files().size()}));
}

} // namespace tessella::app
