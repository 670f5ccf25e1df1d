#include "app/preview/preview_renderer.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/image_load.h"
#include "core/raster/sample_bitmap.h"
#include "watermark/compose.h"

#include <QDateTime>
#include <array>
#include <cstring>
#include <QElapsedTimer>
#include <QFileInfo>

namespace tessella::app {

namespace {

// What a cached photo depends on: the file and its state on disk.
QString PhotoKey(const QString &file) {
  const QFileInfo info(file);
  return file + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n') +
         QString::number(info.lastModified().toMSecsSinceEpoch());
}

// What a pre-processed photo depends on besides the photo and the size it is resized to: the
// enabled items and their values.
QString ChainKey(const TProcessChain &chain) {
  QString key;
  for (const auto &item : chain) {
    if (!item || !item->GetEnabled())
      continue;
    key += item->GetName() + QLatin1Char('{');
    for (const TIPAParamItem &param : item->GetParams())
      key += param.Name + QLatin1Char('=') + param.Value.toString() + QLatin1Char(';');
    key += QLatin1Char('}');
  }
  return key;
}

// The canvas holds a copy of the prepared photo: its pixels copied into the canvas's own
// buffer when the sizes match (a buffer the window still shows is copied on write instead).
// The buffer is the old canvas's last holder once that canvas is replaced.
void CopyPrepared(IGPImage &canvas, const IGPImage &prepared) {
  QImage buffer = canvas ? canvas->Pixels() : QImage();
  canvas = std::make_shared<TGPImage>(*prepared);
  const QImage &source = prepared->Pixels();
  if (buffer.size() == source.size() && buffer.format() == source.format() &&
      buffer.bytesPerLine() == source.bytesPerLine()) {
    std::memcpy(buffer.bits(), source.constBits(), size_t(source.sizeInBytes()));
    canvas->SetPixels(std::move(buffer));
  } else {
    canvas->SetPixels(source.copy());
  }
}

// The enabled elements as the composition placed them, images first (they are drawn first).
std::vector<TPlacedElement> PlacedElements(const TWaterMarkItem &watermark) {
  std::vector<TPlacedElement> placed;
  auto add = [&placed](const auto &elements, bool text) {
    for (size_t i = 0; i < elements.size(); ++i) {
      const auto &element = *elements[i];
      const TGPRectF &box = element.PlacedBox;
      if (!element.Enabled || element.Location == ptRandom || (!element.Tiled && !(box.Width > 0)))
        continue;
      placed.push_back({text, int(i), element.Tiled ? QRectF() : QRectF(box.X, box.Y, box.Width, box.Height),
                        element.Angle, element.Tiled});
    }
  };
  add(watermark.Images, false);
  add(watermark.Texts, true);
  return placed;
}

} // namespace

struct TPreviewRenderer::TCache {
  // Kept across previews: rendered texts and pictures, keyed by what they depend on.
  TJobContext Context;
  // Two canvases taken in turn: while the window shows one, the next preview is drawn on the
  // other, in memory it had before (mapping fresh pages for every redraw costs more than the
  // drawing).
  std::array<IGPImage, 2> Canvases;
  int NextCanvas = 0;
  QString PhotoKey;
  IGPImage Photo;
  QString PreparedKey;
  TPreparedPhoto Prepared;
};

TPreviewRenderer::TPreviewRenderer() : FCache(std::make_unique<TCache>()), FWorker(this) {
  qRegisterMetaType<TPreviewResult>();
}

TPreviewRenderer::~TPreviewRenderer() = default;

uint64_t TPreviewRenderer::Request(std::unique_ptr<TPreviewRequest> request) {
  return FWorker.Request([this, request = std::shared_ptr<TPreviewRequest>(std::move(request))](
                             TLatestWorker::TTask &task) {
    TPreviewResult result = Render(*request);
    result.Generation = task.Generation();
    task.Deliver([this, result = std::move(result)] { emit Rendered(result); });
  });
}

uint64_t TPreviewRenderer::Cancel() { return FWorker.Cancel(); }

TPreviewResult TPreviewRenderer::Render(TPreviewRequest &request) {
  TPreviewResult result;
  result.File = request.File;
  QElapsedTimer timer;
  timer.start();
  try {
    TCache &cache = *FCache;
    const QString photoKey = PhotoKey(request.File);
    if (cache.PhotoKey != photoKey || !cache.Photo) {
      cache.Photo.reset();
      cache.Prepared = {};
      cache.PreparedKey.clear();
      cache.Photo = LoadUprightImageFile(request.File);
      if (!cache.Photo)
        throw ETessellaError(Tr("Cannot find the photo \"%1\".").arg(request.File).toStdString());
      cache.PhotoKey = photoKey;
    }
    result.Original = QSize(cache.Photo->Width(), cache.Photo->Height());
    TJobContext &context = cache.Context;
    context.CurrentSourcePath = request.File;
    context.ImageFolder = request.ImageFolder;
    context.LastPlacement = {};
    context.Resize = request.Watermark.Resize; // the output page's, in every drawing mode
    const QString preparedKey = ChainKey(request.PreProcess) + QLatin1Char('\n') + ResizeRuleText(context.Resize);
    if (cache.PreparedKey != preparedKey || !cache.Prepared.Image) {
      cache.Prepared = PreparePhoto(cache.Photo, &request.PreProcess, context, request.Mode != wmtMulti);
      cache.PreparedKey = preparedKey;
    }
    const TCompositionChains chains{nullptr, &request.Process, &request.PostProcess};
    IGPImage &composed = cache.Canvases[size_t(cache.NextCanvas)];
    cache.NextCanvas ^= 1;
    CopyPrepared(composed, cache.Prepared.Image);
    if (request.Mode == wmtMulti) {
      std::vector<TWaterMarkItem *> watermarks;
      for (TWaterMarkItem &watermark : request.Saved)
        watermarks.push_back(&watermark);
      DrawMultiOnPreparedCopy(composed, cache.Prepared, watermarks, chains, context);
    } else {
      DrawOnPreparedCopy(composed, cache.Prepared, &request.Watermark, chains, context);
    }
    if (composed)
      ImageToSampleBitmap(composed, result.Sample, 1.0f);
    if (request.Mode != wmtMulti && result.Sample.size() == cache.Prepared.Image->Pixels().size())
      result.Elements = PlacedElements(request.Watermark);
  } catch (const std::exception &error) {
    result.Sample = QImage();
    result.Error = QString::fromUtf8(error.what());
  }
  result.Seconds = timer.nsecsElapsed() / 1e9;
  return result;
}

} // namespace tessella::app
