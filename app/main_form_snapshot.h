#pragma once
// What a background job of the window (a preview, a batch) copies of the editor when it starts:
// the current watermark with the edits not yet taken, the saved watermarks a multi run draws, and
// the three chains. The job owns its copies, so later edits never reach it.
#include "app/chains/chain_page.h"
#include "app/main_form.h"
#include "processing/chain_clone.h"

namespace tessella::app {

template <typename TJob> void TMainForm::TakeEditorSnapshot(TJob &job) {
  EditorToCurrentWatermark();
  job.Watermark = FWatermark;
  job.Saved.clear();
  if (FBinding->WatermarkDrawMode == wmtMulti) // only a multi run draws them
    for (const auto &saved : FSaved)
      job.Saved.push_back(*saved);
  job.PreProcess = CloneChain(FChains[0]->Chain());
  job.Process = CloneChain(FChains[1]->Chain());
  job.PostProcess = CloneChain(FChains[2]->Chain());
}

} // namespace tessella::app
