#include "watermark/compose.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"
#include "core/io/library_messages.h"
#include "core/raster/resample.h"
#include "core/raster/sample_bitmap.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"
#include "processing/chain_file.h"
#include "watermark/element_picture.h"
#include "watermark/place_watermark.h"
#include "watermark/relative_size.h"
#include "watermark/render_widget.h"
#include "watermark/styled_text.h"
#include "watermark/tint_to_color.h"

#include <QFileInfo>
#include <QImageReader>
#include <memory>
#include <utility>

namespace tessella {

namespace {

constexpr int64_t kMaxPicturePixels = int64_t(1) << 26; // 64 MP, as the largest element drawn

void RunOptionalChain(IGPImage &image, TProcessChain *chain, TJobContext &context) {
  const TChainMacroFacts facts{context.CurrentSourcePath, context.Counter};
  if (chain)
    RunChain(image, chain, &context.Random, &facts);
}

// The photo at the size it is published at, resized after the pre-process chain and before the
// watermark, so that relative sizes and margins refer to the published photo. It keeps its
// metadata and colour profile.
void ResizeForOutput(IGPImage &photo, const TResizeRule &rule) {
  if (rule.IsSet())
    photo = ResizedImage(photo, rule);
}

// Places an element image, through the process chain when the element asks for it.
void Place(const IGPImage &element, const IGPImage &photo, const TWaterMarkPlacement &placement,
           TProcessChain *chain, TJobContext &context) {
  if (!chain) {
    PlaceWatermark(element, photo, nullptr, placement, context);
    return;
  }
  const TElementProcessor process = [&](const IGPImage &image) {
    IGPImage copy = image;
    const TChainMacroFacts facts{context.CurrentSourcePath, context.Counter};
    RunChain(copy, chain, &context.Random, &facts);
    return copy;
  };
  PlaceWatermark(element, photo, &process, placement, context);
}

// The element keeps the last untiled placement; the held image goes with it.
void RecordPlacement(TWaterMarkDrawing &drawing, TJobContext &context) {
  drawing.DrawRect = context.LastPlacement.Rect;
  drawing.PlacedBox = std::exchange(context.LastPlacement.Box, {});
  if (context.LastPlacement.Image) {
    drawing.DrawImage = context.LastPlacement.Image->Clone();
    context.LastPlacement.Image.reset();
  }
}

// Refuses, before decoding, a picture larger than any element the placement can hold, naming
// its file: decoding it would cost gigabytes for an element that then draws nothing.
void CheckPictureSize(const QString &path) {
  const TLibraryMessages quiet; // the loader that follows reports what is wrong with the file
  const QSize size = QImageReader(path).size();
  if (size.isValid() && int64_t(size.width()) * size.height() > kMaxPicturePixels)
    throw ETessellaError(Tr("The picture \"%1\" is %2 x %3 pixels, larger than an element can be.")
                             .arg(path)
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
}

void DrawImageElement(TWaterMarkImage &element, const IGPImage &result, TProcessChain *process,
                      TPictureLookup lookup, TJobContext &context) {
  const QString path = FindElementPicture(element.Image, lookup, context.CurrentSourcePath, context.ImageFolder);
  if (path.isEmpty()) {
    if (context.Warnings && !element.Image.isEmpty())
      context.Warnings->ReportError(MissingPictureWarning(element.Image));
    return;
  }
  const TColor tint = element.FG;
  const IGPImage picture = context.Renders.Get(PictureKey(path, tint), [&path, tint] {
    CheckPictureSize(path);
    const IGPImage loaded = LoadImageFile(path);
    return tint != kColorNone ? TintToColor(loaded, tint) : loaded;
  });
  Place(picture, result, PixelPlacement(element, result->Pixels().size(), picture->Width()),
        element.Processed ? process : nullptr, context);
  RecordPlacement(element, context);
}

// A text element's text with the photo's macros expanded; into widget markup as XML text.
QString ExpandedText(const TWaterMarkText &element, const IExifStore *exif, const TJobContext &context) {
  const TExifValues values = exif ? exif->ExifValues() : TExifValues();
  const auto expand = element.Text.contains(QLatin1String("</widget>"), Qt::CaseInsensitive) ? ExpandMarkupMacros
                                                                                            : ExpandTextMacros;
  return expand(element.Text, exif ? &values : nullptr, context.CurrentSourcePath, QDateTime::currentDateTime(),
                context.Counter);
}

void DrawTextElement(TWaterMarkText &element, const IGPImage &result, TProcessChain *process,
                     const IExifStore *exif, TJobContext &context) {
  const TTextStyle style = TTextStyle::FromElement(element);
  const QString text = ExpandedText(element, exif, context);
  TProcessChain *chain = element.Processed ? process : nullptr;
  TWidget widget;
  if (ParseWidget(text, widget))
    PlaceWidget(widget, style, result, element, chain, context);
  else
    PlaceStyledText(text, style, result, element, chain, context);
  RecordPlacement(element, context);
}

// Draws each enabled element; an error one raises names it and its watermark, so that a failure
// deep in drawing (a bitmap too large to make) says which element caused it.
template <typename TElement, typename TDraw>
void DrawElements(const TWaterMarkItem &watermark, const std::vector<std::unique_ptr<TElement>> &elements,
                  const QString &naming, TDraw draw) {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i]->Enabled)
      continue;
    try {
      draw(*elements[i]);
    } catch (ETessellaError &error) {
      error.AddContext(naming.arg(watermark.Name, QString::number(i)).toStdString());
      throw;
    }
  }
}

void DrawImageElements(TWaterMarkItem &watermark, const IGPImage &result, TProcessChain *process,
                       TPictureLookup lookup, TJobContext &context) {
  DrawElements(watermark, watermark.Images, Tr("watermark \"%1\", image element %2"),
               [&](TWaterMarkImage &element) { DrawImageElement(element, result, process, lookup, context); });
}

void DrawTextElements(TWaterMarkItem &watermark, const IGPImage &result, TProcessChain *process,
                      const IExifStore *exif, TJobContext &context) {
  DrawElements(watermark, watermark.Texts, Tr("watermark \"%1\", text element %2"),
               [&](TWaterMarkText &element) { DrawTextElement(element, result, process, exif, context); });
}

// A value too long for a macro is cut: the photo's texts then differ from its tags.
void WarnOfOverlongValues(const TExifValues &values, const TJobContext &context) {
  if (!context.Warnings)
    return;
  for (const uint32_t tag : OverlongMacroValues(values))
    context.Warnings->ReportError(Tr("\"%1\": EXIF tag 0x%2 holds %3 characters; its macro gives the first %4")
                                      .arg(QFileInfo(context.CurrentSourcePath).fileName())
                                      .arg(tag, 4, 16, QLatin1Char('0'))
                                      .arg(values.at(tag).size())
                                      .arg(kMaxMacroValueLength));
}

// The image's EXIF captured into a store of its own, empty when its format carries none: every
// photo's texts get the EXIF pass, so a tag the photo lacks gives the empty text in any format.
std::unique_ptr<TExifStore> CaptureStore(const IGPImage &image) {
  auto exif = std::make_unique<TExifStore>();
  CaptureExif(image, exif.get());
  return exif;
}

// The elements of one watermark and the post-process chain, drawn on the result in place.
void DrawWatermark(TWaterMarkItem &watermark, IGPImage &result, const IExifStore *exif,
                   const TCompositionChains &chains, TJobContext &context) {
  DrawImageElements(watermark, result, chains.Process, TPictureLookup::Search, context);
  DrawTextElements(watermark, result, chains.Process, exif, context);
  RunOptionalChain(result, chains.PostProcess, context);
}

// Every enabled saved watermark, then the post-process chain.
void DrawMultiWatermark(const std::vector<TWaterMarkItem *> &watermarks, IGPImage &result,
                        const IExifStore *exif, const TCompositionChains &chains,
                        TJobContext &context) {
  for (TWaterMarkItem *watermark : watermarks) {
    if (!watermark || !watermark->Enabled)
      continue;
    try {
      DrawImageElements(*watermark, result, chains.Process, TPictureLookup::Literal, context);
      DrawTextElements(*watermark, result, chains.Process, exif, context);
    } catch (const std::exception &) {
      // A failing saved watermark is left out of this photo; the others still draw.
    }
  }
  RunOptionalChain(result, chains.PostProcess, context);
}


} // namespace

void PlaceStyledText(const QString &text, const TTextStyle &style, const IGPImage &photo,
                     const TWaterMarkPlacement &placement, TProcessChain *chain, TJobContext &context) {
  if (text.isEmpty() || !photo)
    return;
  const auto render = [&](const TTextStyle &s) {
    return context.Renders.Get(TTextRenderKey{text, s}, [&] { return RenderStyledText(text, s); });
  };
  IGPImage rendered = render(style);
  // A text of a relative width is rendered again at the font size that gives about that width.
  const double width = RelativeWidth(placement, photo->Pixels().size());
  if (rendered && width > 0) {
    const TTextStyle sized = StyleForWidth(style, rendered->Width(), width);
    if (!(sized == style))
      rendered = render(sized);
  }
  if (rendered)
    Place(rendered, photo, PixelPlacement(placement, photo->Pixels().size(), rendered->Width()), chain, context);
}

void PlaceWidget(const TWidget &widget, const TTextStyle &style, const IGPImage &photo,
                 const TWaterMarkPlacement &placement, TProcessChain *chain, TJobContext &context) {
  if (widget.Data.isEmpty() || !photo)
    return;
  if (const IGPImage image = RenderWidget(widget, style))
    Place(image, photo, PixelPlacement(placement, photo->Pixels().size(), image->Width()), chain, context);
}

void PrefetchTextElements(const TWaterMarkItem &watermark, const TGPImage &metadata, TJobContext &context) {
  try {
    const std::unique_ptr<TExifStore> exif = CaptureStore(std::make_shared<TGPImage>(metadata));
    for (const auto &element : watermark.Texts) {
      if (!element->Enabled)
        continue;
      const QString text = ExpandedText(*element, exif.get(), context);
      TWidget widget;
      if (text.isEmpty() || ParseWidget(text, widget))
        continue;
      const TTextStyle style = TTextStyle::FromElement(*element);
      context.Renders.Prefetch(TTextRenderKey{text, style}, [text, style] { return RenderStyledText(text, style); });
    }
  } catch (const std::exception &) {
    // Only a head start: the composition meets any such error again and reports it.
  }
}

void ApplyWatermark(const IGPImage &photo, IGPImage &result, TWaterMarkItem *watermark,
                    const TCompositionChains &chains, TJobContext &context) {
  if (photo)
    ApplyWatermark(photo->Clone(), result, watermark, chains, context);
}

TPreparedPhoto PreparePhoto(const IGPImage &photo, TProcessChain *preProcess, TJobContext &context,
                            bool swallowCapture) {
  TPreparedPhoto prepared;
  try {
    prepared.Exif = CaptureStore(photo);
    WarnOfOverlongValues(prepared.Exif->ExifValues(), context);
  } catch (...) {
    if (!swallowCapture)
      throw;
  }
  prepared.Image = AutoOrient(photo);
  RunOptionalChain(prepared.Image, preProcess, context);
  ResizeForOutput(prepared.Image, context.Resize);
  return prepared;
}

void DrawOnPreparedCopy(IGPImage &canvas, const TPreparedPhoto &prepared, TWaterMarkItem *watermark,
                        const TCompositionChains &chains, TJobContext &context) {
  if (watermark && canvas)
    DrawWatermark(*watermark, canvas, prepared.Exif.get(), chains, context);
}

void DrawMultiOnPreparedCopy(IGPImage &canvas, const TPreparedPhoto &prepared,
                             const std::vector<TWaterMarkItem *> &watermarks,
                             const TCompositionChains &chains, TJobContext &context) {
  if (canvas)
    DrawMultiWatermark(watermarks, canvas, prepared.Exif.get(), chains, context);
}

// The batch's path: the photo is given up, so the result is drawn on it without a copy.
void ApplyWatermark(IGPImage &&photo, IGPImage &result, TWaterMarkItem *watermark,
                    const TCompositionChains &chains, TJobContext &context) {
  if (!watermark || !photo || photo->IsEmpty())
    return;
  TPreparedPhoto prepared = PreparePhoto(photo, chains.PreProcess, context, true);
  photo.reset();
  result = std::move(prepared.Image);
  DrawWatermark(*watermark, result, prepared.Exif.get(), chains, context);
}

void ApplyMultiWatermark(const IGPImage &photo, IGPImage &result,
                         const std::vector<TWaterMarkItem *> &watermarks,
                         const TCompositionChains &chains, TJobContext &context) {
  if (photo)
    ApplyMultiWatermark(photo->Clone(), result, watermarks, chains, context);
}

void ApplyMultiWatermark(IGPImage &&photo, IGPImage &result,
                         const std::vector<TWaterMarkItem *> &watermarks,
                         const TCompositionChains &chains, TJobContext &context) {
  if (!photo || photo->IsEmpty())
    return;
  TPreparedPhoto prepared = PreparePhoto(photo, chains.PreProcess, context, false);
  photo.reset();
  result = std::move(prepared.Image);
  DrawMultiWatermark(watermarks, result, prepared.Exif.get(), chains, context);
}

void PreviewWatermark(const IGPImage &photo, QImage &sample, TWaterMarkItem *watermark,
                      const TCompositionChains &chains, TJobContext &context) {
  IGPImage result;
  ApplyWatermark(photo, result, watermark, chains, context);
  if (result)
    ImageToSampleBitmap(result, sample, 1.0f);
}

void PreviewMultiWatermark(const IGPImage &photo, QImage &sample,
                           const std::vector<TWaterMarkItem *> &watermarks,
                           const TCompositionChains &chains, TJobContext &context) {
  IGPImage result;
  ApplyMultiWatermark(photo, result, watermarks, chains, context);
  if (result)
    ImageToSampleBitmap(result, sample, 1.0f);
}

} // namespace tessella
