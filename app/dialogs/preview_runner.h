#pragma once
// Runs an item once on a picture in the background, for the live previews of the parameter
// dialog, the frame picker and the Test buttons. Every run works on its own copy of the item
// (items are not safe to share between threads) and of the picture. While one run is busy, a
// newer request waits in its place, replacing any request that waited before it; a result whose
// request has since been superseded is dropped. Results come back on the runner's thread.
#include "core/base/latest_worker.h"
#include "processing/process_item.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tessella::app {

class TPreviewRunner : public QObject {
  Q_OBJECT
public:
  // The picture of the newest request and the tick count taken when it was made.
  using TOnResult = std::function<void(const IGPImage &picture, uint32_t tick)>;
  // The message of an error the item raised on the newest request.
  using TOnError = std::function<void(const QString &message)>;

  explicit TPreviewRunner(QObject *parent = nullptr);
  // Results still on their way are dropped; a busy run finishes on its own.
  ~TPreviewRunner() override;

  void SetOnResult(TOnResult value) { FOnResult = std::move(value); }
  void SetOnError(TOnError value) { FOnError = std::move(value); }

  // Runs a copy of the item with the given parameter values on the source. The result starts
  // as the source, so an item that produces nothing hands the picture back unchanged (as in a
  // chain). Nothing happens for an item outside the catalogue or an empty source.
  void Request(const TImageProcessItem &item, const TIPAParams &params, const IGPImage &source);
  // Drops the results of every request made so far.
  void Cancel();
  // True while a run is busy or waiting.
  bool Busy() const;

private:
  void Deliver(const IGPImage &picture, uint32_t tick, const QString &error);

  TOnResult FOnResult;
  TOnError FOnError;
  TLatestWorker FWorker; // on Qt's pool; a busy run holds only its own copies
};

} // namespace tessella::app
