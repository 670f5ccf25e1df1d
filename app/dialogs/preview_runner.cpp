#include "app/dialogs/preview_runner.h"

#include "processing/chain_clone.h"

#include <QThreadPool>
#include <exception>
#include <mutex>

namespace tessella::app {

struct TPreviewRunner::TJob {
  int Generation = 0;
  uint32_t Tick = 0;
  std::unique_ptr<TImageProcessItem> Item;
  IGPImage Source;
};

struct TPreviewRunner::TShared {
  std::mutex Lock;
  TPreviewRunner *Receiver = nullptr; // null once the runner is gone
  std::unique_ptr<TJob> Waiting;
  bool Running = false;
  int Latest = 0;
};

TPreviewRunner::TPreviewRunner(QObject *parent)
    : QObject(parent), FShared(std::make_shared<TShared>()) {
  FShared->Receiver = this;
}

TPreviewRunner::~TPreviewRunner() {
  std::lock_guard lock(FShared->Lock);
  FShared->Receiver = nullptr;
  FShared->Waiting.reset();
}

void TPreviewRunner::Request(const TImageProcessItem &item, const TIPAParams &params,
                             const IGPImage &source) {
  auto job = std::make_unique<TJob>();
  job->Tick = TickCount();
  job->Item = CloneItem(item);
  if (!job->Item || !source)
    return;
  job->Item->SetParams(params);
  // A copy of the handle's image: pixels are shared until either side writes.
  job->Source = std::make_shared<TGPImage>(*source);
  std::unique_lock lock(FShared->Lock);
  job->Generation = ++FShared->Latest;
  if (FShared->Running) {
    FShared->Waiting = std::move(job);
    return;
  }
  FShared->Running = true;
  lock.unlock();
  QThreadPool::globalInstance()->start(
      [shared = FShared, first = std::shared_ptr<TJob>(job.release())]() mutable {
        RunJobs(shared, std::unique_ptr<TJob>(new TJob(std::move(*first))));
      });
}

void TPreviewRunner::Cancel() {
  std::lock_guard lock(FShared->Lock);
  ++FShared->Latest;
  FShared->Waiting.reset();
}

bool TPreviewRunner::Busy() const {
  std::lock_guard lock(FShared->Lock);
  return FShared->Running;
}

// On a pool thread: runs the job, then whatever request waited meanwhile, until none is left.
void TPreviewRunner::RunJobs(std::shared_ptr<TShared> shared, std::unique_ptr<TJob> job) {
  while (job) {
    IGPImage picture;
    QString error;
    try {
      job->Item->SetSource(job->Source);
      job->Item->SetDest(job->Source);
      job->Item->Execute();
      picture = job->Item->GetDest();
    } catch (const std::exception &e) {
      error = QString::fromUtf8(e.what());
    } catch (...) {
      error = QStringLiteral("?");
    }
    job->Item->SetSource({});
    job->Item->SetDest({});
    std::lock_guard lock(shared->Lock);
    if (shared->Receiver && job->Generation == shared->Latest) {
      TPreviewRunner *receiver = shared->Receiver;
      QMetaObject::invokeMethod(
          receiver,
          [receiver, generation = job->Generation, picture, tick = job->Tick, error] {
            receiver->Deliver(generation, picture, tick, error);
          },
          Qt::QueuedConnection);
    }
    job = std::move(shared->Waiting);
    if (!job)
      shared->Running = false;
  }
}

void TPreviewRunner::Deliver(int generation, const IGPImage &picture, uint32_t tick,
                             const QString &error) {
  {
    std::lock_guard lock(FShared->Lock);
    if (generation != FShared->Latest)
      return; // a newer request has been made since
  }
  if (!error.isEmpty()) {
    if (FOnError)
      FOnError(error);
  } else if (FOnResult) {
    FOnResult(picture, tick);
  }
}

} // namespace tessella::app
