/*
 * Runs one batch on a worker thread and reports back on the runner's own thread. Start takes
 * ownership of the batch, points its request at the owned copies, creates the progress dialog and
 * the overwrite question, and launches the thread, which posts Done with its result. Done joins
 * the thread, disposes of the dialog and the batch, and emits Finished. Running stays true until
 * that join, which Stop relies on when it waits.
 */
#include "app/batch/batch_runner.h"

#include "app/batch/progress_dialog.h"
#include "app/shell/user_questions.h"
#include "core/base/error_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

namespace tessella::app {

namespace {

// Keeps the files that were not written, for the summary. The run reports one file at a time.
class TUnfinishedFiles : public IBatchFileLog {
public:
  void FileDone(const TBatchFileResult &result) override {
    if (result.Status != TBatchFileStatus::Written)
      Files.push_back(result);
  }
  std::vector<TBatchFileResult> Files;
};

} // namespace

int TWindowBatchResult::NotTried() const {
  // Example: 20 listed, 5 processed, 1 skipped and 1 failed leave 13 not tried; the floor of 0
  // keeps the count from going negative.
  return std::max(0, Listed - Outcome.Processed - Outcome.Skipped - Outcome.Failed);
}

// The overwrite question, asked on the window's thread; "to all" answers are remembered.
class TBatchRunner::TQuestion : public IOverwriteQuestion {
public:
  TQuestion(IUserQuestions &questions, QObject *windowThreadObject)
      : FQuestions(questions), FContext(windowThreadObject) {}
  bool AskOverwrite(const QString &question, const QString &) override {
    if (FAll)
      return *FAll;
    TOverwriteAnswer answer = TOverwriteAnswer::No;
    auto ask = [&] { answer = FQuestions.AskOverwrite(question); };
    // A blocking queued call made from the context's own thread would wait on itself, so that case
    // asks directly.
    if (QThread::currentThread() == FContext->thread())
      ask();
    else
      QMetaObject::invokeMethod(FContext, ask, Qt::BlockingQueuedConnection);
    // After Yes to All or No to All, FAll answers every later question without asking.
    if (answer == TOverwriteAnswer::YesToAll || answer == TOverwriteAnswer::NoToAll)
      FAll = answer == TOverwriteAnswer::YesToAll;
    return answer == TOverwriteAnswer::Yes || answer == TOverwriteAnswer::YesToAll;
  }

private:
  IUserQuestions &FQuestions;
  QObject *FContext;
  std::optional<bool> FAll;
};

TBatchRunner::TBatchRunner(IUserQuestions &questions, QWidget *window)
    : FQuestions(questions), FWindow(window) {
  qRegisterMetaType<TWindowBatchResult>();
}

// Waiting in Stop keeps the thread from outliving the runner it captured.
TBatchRunner::~TBatchRunner() { Stop(); }

void TBatchRunner::Start(std::unique_ptr<TWindowBatch> batch) {
  if (Running())
    return;
  // The pointers set below point into FBatch, which lives until Done resets it after the thread
  // has ended.
  FBatch = std::move(batch);
  TBatchRequest &request = FBatch->Request;
  request.Watermark = &FBatch->Watermark;
  request.Watermarks.clear();
  for (const TWaterMarkItem &saved : FBatch->Saved)
    request.Watermarks.push_back(&saved);
  request.PreProcess = &FBatch->PreProcess;
  request.Process = &FBatch->Process;
  request.PostProcess = &FBatch->PostProcess;
  FProgress = new TProgressDialog(FWindow);
  FQuestion = std::make_unique<TQuestion>(FQuestions, this);
  FThread = std::thread([this] {
    QElapsedTimer timer;
    timer.start();
    TCollectedErrors errors;
    TUnfinishedFiles unfinished;
    TWindowBatchResult result;
    result.Listed = int(FBatch->Request.Files.size());
    const TBatchHosts hosts{*FProgress, *FQuestion, errors, &unfinished};
    // A run refused as a whole (a rename rule that names no file) tries no photo.
    try {
      result.Outcome = FBatch->Request.Mode == wmtMulti ? BatchMultiWatermarkFiles(FBatch->Request, hosts)
                                                        : BatchWatermarkFiles(FBatch->Request, hosts);
    } catch (const std::exception &error) {
      result.Refusal = QString::fromUtf8(error.what());
    }
    result.Unfinished = std::move(unfinished.Files);
    result.Errors = errors.Messages();
    result.Seconds = timer.nsecsElapsed() / 1e9;
    // The result is copied into the queued call, and Done runs on the runner's thread once that
    // thread processes its events.
    QMetaObject::invokeMethod(this, [this, result] { Done(result); }, Qt::QueuedConnection);
  });
}

void TBatchRunner::Done(TWindowBatchResult result) {
  if (FThread.joinable())
    FThread.join();
  FProgress->hide();
  FProgress->deleteLater();
  FProgress = nullptr;
  // The reset comes only after the join, since the thread reads the request until it finishes.
  FBatch.reset();
  emit Finished(result);
}

void TBatchRunner::Stop() {
  if (!Running())
    return;
  FProgress->RequestCancel();
  // The run may still ask a question on this thread, so events go on until it reports back.
  QEventLoop loop;
  connect(this, &TBatchRunner::Finished, &loop, &QEventLoop::quit);
  if (Running())
    loop.exec();
}

} // namespace tessella::app
