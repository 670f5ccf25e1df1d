// Running the batch from the window: the whole list or the selected photo, with the options of
// the output page and copies of the watermark and chains taken at the start.
#include "app/main_form.h"

#include "app/batch/batch_runner.h"
#include "app/batch/batch_summary.h"
#include "app/chains/chain_page.h"
#include "app/editor/output_page.h"
#include "app/files/file_list_panel.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "processing/chain_clone.h"

#include <QApplication>

namespace tessella::app {

void TMainForm::RunWholeList() { RunBatch(FFiles->Files()); }

void TMainForm::RunSelected() {
  const QString file = FFiles->SelectedFile();
  if (file.isEmpty()) {
    ShowElapsed(0);
    UpdateStatus();
    return;
  }
  RunBatch({file});
}

void TMainForm::RunBatch(const QStringList &files) {
  if (FBatch->Running())
    return; // one run at a time
  EditorToCurrentWatermark();
  const TOutputValues output = FOutput->Values();
  auto batch = std::make_unique<TWindowBatch>();
  TBatchRequest &request = batch->Request;
  request.Files = files;
  request.Mode = FBinding->WatermarkDrawMode;
  request.Options.Format = output.Format;
  request.Options.KeepExif = output.KeepExif;
  request.Options.StripGps = output.StripGps;
  request.Options.KeepCopyright = output.KeepCopyright;
  request.Options.ToSrgb = output.ToSrgb;
  request.Options.MaxBytes = qint64(output.MaxKilobytes) * 1000;
  request.Options.Overwrite = output.Overwrite;
  request.Options.Quality = output.Quality;
  request.Options.RenameMask = output.RenameRule;
  request.StopOnError = output.StopAtFirstFailure;
  request.ImageFolder = FFiles->Folder();
  batch->Watermark = FWatermark;
  for (const auto &saved : FSaved)
    batch->Saved.push_back(*saved);
  batch->PreProcess = CloneChain(FChains[0]->Chain());
  batch->Process = CloneChain(FChains[1]->Chain());
  batch->PostProcess = CloneChain(FChains[2]->Chain());
  FBatch->Start(std::move(batch));
}

void TMainForm::BatchFinished(const TWindowBatchResult &result) {
  ShowElapsed(result.Seconds);
  UpdateStatus();
  QApplication::beep();
  const TBatchSummary summary = SummarizeBatch(result);
  FQuestions.ShowReport(Tr("Batch"), summary.Text, summary.Details, summary.Failed);
}

} // namespace tessella::app
