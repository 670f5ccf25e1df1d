#pragma once
// Composing watermarks onto a photo: the upright turn, the pre-process chain, the resize to the
// published size (the context's rule), the image elements (located, tinted) below the text
// elements (macros expanded, styled text or a widget), each optionally through the process
// chain, then the post-process chain. The batch and the preview go through exactly these steps.
#include "core/raster/gp_image.h"
#include "processing/process_chain.h"
#include "macros/exif_store.h"
#include "watermark/job_context.h"
#include "watermark/text_style.h"
#include "watermark/watermark_item.h"
#include "watermark/widget_markup.h"

#include <QImage>
#include <memory>
#include <vector>

namespace tessella {

// The three chains a composition runs; any may be null.
struct TCompositionChains {
  TProcessChain *PreProcess = nullptr;
  TProcessChain *Process = nullptr;
  TProcessChain *PostProcess = nullptr;
};

// The result is a new image; the photo is not changed. Nothing happens without a watermark; an
// empty photo leaves the result as given. Errors of loading, rendering and the chains reach the
// caller.
void ApplyWatermark(const IGPImage &photo, IGPImage &result, TWaterMarkItem *watermark,
                    const TCompositionChains &chains, TJobContext &context);
// The same for a photo the caller gives up: it becomes the result without a copy.
void ApplyWatermark(IGPImage &&photo, IGPImage &result, TWaterMarkItem *watermark,
                    const TCompositionChains &chains, TJobContext &context);

// The same with every enabled entry of a saved-watermark list; an error inside one entry drops
// the rest of that entry only.
void ApplyMultiWatermark(const IGPImage &photo, IGPImage &result,
                         const std::vector<TWaterMarkItem *> &watermarks,
                         const TCompositionChains &chains, TJobContext &context);
void ApplyMultiWatermark(IGPImage &&photo, IGPImage &result,
                         const std::vector<TWaterMarkItem *> &watermarks,
                         const TCompositionChains &chains, TJobContext &context);

// A photo turned upright, run through the pre-process chain and resized by the context's rule,
// with the EXIF its macros read
// (captured before any of that): what every watermark setting starts from. A preview keeps it
// while only watermark settings change.
struct TPreparedPhoto {
  IGPImage Image;
  std::shared_ptr<const IExifStore> Exif; // empty when the photo's format carries no EXIF
};

// The steps before the elements. swallowCapture ignores unreadable EXIF (one watermark); the
// multi-watermark mode lets that error through, as its run does.
TPreparedPhoto PreparePhoto(const IGPImage &photo, TProcessChain *preProcess, TJobContext &context,
                            bool swallowCapture = true);
// The elements and the post-process chain drawn on a canvas that holds a copy of the prepared
// photo's pixels and metadata (a caller reusing its own buffer); chains.PreProcess is not run
// again.
void DrawOnPreparedCopy(IGPImage &canvas, const TPreparedPhoto &prepared, TWaterMarkItem *watermark,
                        const TCompositionChains &chains, TJobContext &context);
void DrawMultiOnPreparedCopy(IGPImage &canvas, const TPreparedPhoto &prepared,
                             const std::vector<TWaterMarkItem *> &watermarks,
                             const TCompositionChains &chains, TJobContext &context);

// Starts rendering, on threads of their own, the styled texts that ApplyWatermark will draw on
// a photo with this metadata (and the context's source path), so that they can be ready by the
// time its pixels are: the context's render cache hands them over.
void PrefetchTextElements(const TWaterMarkItem &watermark, const TGPImage &metadata, TJobContext &context);

// Compose, then draw the result into the sample bitmap.
void PreviewWatermark(const IGPImage &photo, QImage &sample, TWaterMarkItem *watermark,
                      const TCompositionChains &chains, TJobContext &context);
void PreviewMultiWatermark(const IGPImage &photo, QImage &sample,
                           const std::vector<TWaterMarkItem *> &watermarks,
                           const TCompositionChains &chains, TJobContext &context);

// Render the text (when not empty) and place it.
void PlaceStyledText(const QString &text, const TTextStyle &style, const IGPImage &photo,
                     const TWaterMarkPlacement &placement, TProcessChain *chain, TJobContext &context);
// Render the widget (when its data is not empty) and place it; no image places nothing.
void PlaceWidget(const TWidget &widget, const TTextStyle &style, const IGPImage &photo,
                 const TWaterMarkPlacement &placement, TProcessChain *chain, TJobContext &context);

} // namespace tessella
