#include "app/dialogs/preview_runner.h"

#include "processing/chain_clone.h"

#include <exception>

namespace tessella::app {

namespace {

// A run's own copies of the item and the picture.
struct TPreviewJob {
  uint32_t Tick = 0;
  std::unique_ptr<TImageProcessItem> Item;
  IGPImage Source;
};

} // namespace

TPreviewRunner::TPreviewRunner(QObject *parent)
    : QObject(parent), FWorker(this, {.Threads = 1, .Queue = false, .Detached = true}) {}

TPreviewRunner::~TPreviewRunner() = default;

void TPreviewRunner::Request(const TImageProcessItem &item, const TIPAParams &params,
                             const IGPImage &source) {
  auto job = std::make_shared<TPreviewJob>();
  job->Tick = TickCount();
  job->Item = CloneItem(item);
  if (!job->Item || !source)
    return;
  job->Item->SetParams(params);
  // A copy of the handle's image: pixels are shared until either side writes.
  job->Source = std::make_shared<TGPImage>(*source);
  FWorker.Request([this, job](TLatestWorker::TTask &task) {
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
    // Runs on this runner's thread, and only while it exists.
    task.Deliver([this, picture, tick = job->Tick, error] { Deliver(picture, tick, error); });
  });
}

void TPreviewRunner::Cancel() { FWorker.Cancel(); }

bool TPreviewRunner::Busy() const { return FWorker.Busy(); }

void TPreviewRunner::Deliver(const IGPImage &picture, uint32_t tick, const QString &error) {
  if (!error.isEmpty()) {
    if (FOnError)
      FOnError(error);
  } else if (FOnResult) {
    FOnResult(picture, tick);
  }
}

} // namespace tessella::app
