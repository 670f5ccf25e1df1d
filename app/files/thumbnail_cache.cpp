/*
 * Hands out thumbnails from a hash and, on a miss, queues one background load per path, using a
 * waiting set so repeated asks add no work. Store takes each delivered result, drops it if its
 * path was cancelled meanwhile, and emits Ready.
 */
#include "app/files/thumbnail_cache.h"

#include "core/io/thumbnail.h"

#include <QThread>
#include <algorithm>

namespace tessella::app {

namespace {
constexpr int kMaxKept = 20000; // thumbnails of 48 px: a few tens of megabytes at most
}

TThumbnailCache::TThumbnailCache(QObject *parent)
    : QObject(parent),
      FWorker(this, {.Threads = std::max(1, QThread::idealThreadCount() - 1), .Queue = true}) {}

TThumbnailCache::~TThumbnailCache() = default;

QImage TThumbnailCache::Thumbnail(const QString &path) {
  if (const auto made = FMade.constFind(path); made != FMade.constEnd())
    return *made;
  if (FWaiting.contains(path))
    return {};
  FWaiting.insert(path);
  FWorker.Request([this, path](TLatestWorker::TTask &task) {
    const QImage thumbnail = LoadThumbnail(path, kSize);
    task.Deliver([this, path, thumbnail] { Store(path, thumbnail); });
  });
  return {};
}

void TThumbnailCache::Store(const QString &path, const QImage &thumbnail) {
  if (!FWaiting.remove(path))
    return; // cancelled meanwhile
  // At the limit the whole cache is emptied rather than trimmed; later views reload what they
  // need.
  if (FMade.size() >= kMaxKept)
    FMade.clear();
  // A failed load is kept as a 1×1 image, so Thumbnail finds it made and does not queue it again.
  FMade.insert(path, thumbnail.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : thumbnail);
  emit Ready(path);
}

void TThumbnailCache::CancelWaiting() {
  FWorker.Cancel();
  FWaiting.clear();
}

} // namespace tessella::app
