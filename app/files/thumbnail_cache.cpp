#include "app/files/thumbnail_cache.h"

#include "core/io/thumbnail.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace tessella::app {

namespace {
constexpr int kMaxKept = 20000; // thumbnails of 48 px: a few tens of megabytes at most
}

TThumbnailCache::TThumbnailCache(QObject *parent)
    : QObject(parent), FAlive(std::make_shared<bool>(true)) {
  FPool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

TThumbnailCache::~TThumbnailCache() {
  FPool.clear();
  FPool.waitForDone();
}

QImage TThumbnailCache::Thumbnail(const QString &path) {
  if (const auto made = FMade.constFind(path); made != FMade.constEnd())
    return *made;
  if (FWaiting.contains(path))
    return {};
  FWaiting.insert(path);
  QPointer<TThumbnailCache> self(this);
  FPool.start([self, path] {
    const QImage thumbnail = LoadThumbnail(path, kSize);
    QMetaObject::invokeMethod(
        qApp, [self, path, thumbnail] {
          if (self)
            self->Store(path, thumbnail);
        },
        Qt::QueuedConnection);
  });
  return {};
}

void TThumbnailCache::Store(const QString &path, const QImage &thumbnail) {
  if (!FWaiting.remove(path))
    return; // cancelled meanwhile
  if (FMade.size() >= kMaxKept)
    FMade.clear();
  FMade.insert(path, thumbnail.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : thumbnail);
  emit Ready(path);
}

void TThumbnailCache::CancelWaiting() {
  FPool.clear();
  FWaiting.clear();
}

} // namespace tessella::app
