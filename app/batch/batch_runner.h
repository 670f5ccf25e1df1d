#pragma once
// Runs a batch for the window: on a thread of its own with all cores, behind the progress
// dialog, asking the overwrite question in list order with Yes, No, Yes to All and No to All,
// and collecting every file skipped or failed with the reason. The window goes on painting
// meanwhile.
#include "batch/batch.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <thread>

class QWidget;

namespace tessella::app {

class IUserQuestions;
class TProgressDialog;

// Everything a run works on, copied when it starts, so the window may go on editing.
struct TWindowBatch {
  TBatchRequest Request; // its pointers are set to the copies below by Start
  TWaterMarkItem Watermark;
  std::vector<TWaterMarkItem> Saved;
  TProcessChain PreProcess, Process, PostProcess;
};

struct TWindowBatchResult {
  TBatchOutcome Outcome;
  int Listed = 0;                          // the files the run was given
  std::vector<TBatchFileResult> Unfinished; // the files skipped or failed, in list order
  QStringList Errors;                      // what the run reported besides (a refused name)
  QString Refusal;                         // why the run tried no photo at all
  double Seconds = 0;

  // The files neither written, skipped nor failed: after a cancel or a failure that ends the run.
  int NotTried() const;
};

class TBatchRunner : public QObject {
  Q_OBJECT
public:
  TBatchRunner(IUserQuestions &questions, QWidget *window);
  ~TBatchRunner() override;

  bool Running() const { return FThread.joinable(); }
  void Start(std::unique_ptr<TWindowBatch> batch);
  // Stops after the file in progress (which is saved) and waits for the run to end.
  void Stop();
  TProgressDialog *Progress() const { return FProgress; }

signals:
  void Finished(const tessella::app::TWindowBatchResult &result);

private:
  class TQuestion;
  void Done(TWindowBatchResult result);
  IUserQuestions &FQuestions;
  QWidget *FWindow;
  TProgressDialog *FProgress = nullptr;
  std::unique_ptr<TWindowBatch> FBatch;
  std::unique_ptr<TQuestion> FQuestion;
  std::thread FThread;
};

} // namespace tessella::app

Q_DECLARE_METATYPE(tessella::app::TWindowBatchResult)
