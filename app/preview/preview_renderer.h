#pragma once
// Renders previews on a thread of its own: the photo as the batch would write it, with the
// watermark and chains of the request, at the size the watermark's output settings give it. A newer request supersedes an older one; the result of a
// superseded request is never delivered. The decoded photo and its pre-processed image are kept
// while only the watermark, the effects or the post-process chain change, so a slider drag
// redraws without decoding again.
#include "app/preview/placed_element.h"
#include "core/base/latest_worker.h"
#include "processing/process_chain.h"
#include "watermark/watermark_item.h"

#include <QImage>
#include <QObject>
#include <memory>
#include <vector>

namespace tessella::app {

// What to render: copies of everything (chains of their own items, see CloneChain), so the
// window may go on editing.
struct TPreviewRequest {
  QString File;
  QString ImageFolder;
  TWaterMarkType Mode = wmtText;
  TWaterMarkItem Watermark;             // wmtText and wmtImage
  std::vector<TWaterMarkItem> Saved;    // wmtMulti: the saved watermarks, Enabled as checked
  TProcessChain PreProcess, Process, PostProcess;
};

struct TPreviewResult {
  uint64_t Generation = 0;
  QString File;
  QImage Sample;   // null when nothing was rendered
  // The drawn elements of a single watermark, when the sample is the photo they were placed on
  // (a post-process that changes the size leaves none).
  std::vector<TPlacedElement> Elements;
  QSize Original;  // the loaded photo's size
  double Seconds = 0;
  QString Error;
};

class TPreviewRenderer : public QObject {
  Q_OBJECT
public:
  TPreviewRenderer();
  ~TPreviewRenderer() override;

  // Queues the request in place of any waiting one; returns its generation.
  uint64_t Request(std::unique_ptr<TPreviewRequest> request);
  // Drops waiting and running work: nothing rendered so far is delivered.
  uint64_t Cancel();

signals:
  // Delivered on the renderer's owner thread, only for the latest request.
  void Rendered(const tessella::app::TPreviewResult &result);

private:
  struct TCache;
  TPreviewResult Render(TPreviewRequest &request);

  std::unique_ptr<TCache> FCache; // used by one render at a time
  TLatestWorker FWorker;          // gone first: a running render uses the cache
};

} // namespace tessella::app

Q_DECLARE_METATYPE(tessella::app::TPreviewResult)
