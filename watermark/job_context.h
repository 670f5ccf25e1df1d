#pragma once
// The state one composition carries from element to element and from file to file: the source
// photo's path and folder, the last untiled placement, the random generator and the elements
// rendered for earlier photos. Each job owns one, so compositions on several threads never
// share it.
#include "core/base/error_report.h"
#include "core/base/random_source.h"
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"
#include "watermark/render_cache.h"
#include "watermark/watermark_item.h"

#include <QString>

namespace tessella {

struct TLastPlacement {
  TGPRectF Rect;
  IGPImage Image;
  TGPRectF Box; // the element's box on the photo before its turn about the box's centre
};

struct TJobContext {
  QString CurrentSourcePath; // the photo being composed
  int Counter = 1;           // its number in the run, for the counter tags; a lone photo is the first
  QString ImageFolder;       // the folder of the file list
  TLastPlacement LastPlacement;
  TRandomSource Random;
  TRenderCache Renders;
  IErrorReport *Warnings = nullptr; // told of what the composition leaves out (a missing picture)
  TResizeRule Resize;               // the size the photo is published at: applied after the
                                    // pre-process chain, so the watermark is measured on it

  TJobContext() = default;
  explicit TJobContext(uint64_t seed) : Random(seed) {}
};

} // namespace tessella
