// Running the batch from the window: the whole list or the selected photo, with the options of
// the output page and copies of the watermark and chains taken at the start.
#include "app/main_form.h"
#include "app/main_form_snapshot.h"

#include "app/batch/batch_runner.h"
#include "app/batch/batch_summary.h"
#include "app/editor/output_page.h"
#include "app/files/file_list_panel.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"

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
  auto batch = std::make_unique<TWindowBatch>();
  TakeEditorSnapshot(*batch);
  const TOutputValues output = FOutput->Values();
  TBatchRequest &request = batch->Request;
  request.Files = files;
  request.Mode = FBinding->WatermarkDrawMode;
  TakeOutputSettings(output, request.Options);
  request.Options.Overwrite = output.Overwrite;
  request.StopOnError = output.StopAtFirstFailure;
  request.ImageFolder = FFiles->Folder();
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
