/*
 * Keeps up to eight rendered elements as shared futures in a list ordered by last use, and either
 * renders them or waits for them on request. Get and Prefetch both store through Keep, which drops
 * the oldest entry when the list is full. Prefetch also records its futures in FStarted, so the
 * destructor waits for every background rendering, even one already evicted from the cache.
 */
#include "watermark/render_cache.h"

#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <chrono>

namespace tessella {

TPictureRenderKey PictureKey(const QString &path, TColor tint) {
  const QFileInfo file(path);
  return {path, file.size(), file.lastModified(), tint};
}

namespace {
bool IsDone(const std::shared_future<IGPImage> &rendering) {
  return rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
} // namespace

TRenderCache::~TRenderCache() {
  for (const std::shared_future<IGPImage> &rendering : FStarted)
    rendering.wait();
}

std::vector<TRenderCache::TEntry>::iterator TRenderCache::Find(const TKey &key) {
  return std::find_if(FEntries.begin(), FEntries.end(), [&key](const TEntry &entry) { return entry.Key == key; });
}

IGPImage TRenderCache::Get(const TKey &key, const std::function<IGPImage()> &render) {
  if (const auto kept = Find(key); kept != FEntries.end()) {
    const std::shared_future<IGPImage> rendering = kept->Image;
    FEntries.erase(kept); // a failed or empty rendering is not kept
    // get() blocks on a prefetch that is still running and rethrows its exception; by then the
    // entry is already erased, so a failure is not kept.
    if (IGPImage image = rendering.get(); image && !image->IsEmpty()) {
      Keep(key, rendering); // now the most recently used
      return image;
    }
  }
  IGPImage image = render();
  if (image && !image->IsEmpty()) {
    std::promise<IGPImage> ready;
    ready.set_value(image);
    Keep(key, ready.get_future().share());
  }
  return image;
}

void TRenderCache::Prefetch(const TKey &key, std::function<IGPImage()> render) {
  if (Find(key) != FEntries.end())
    return;
  // A thread of Qt's pool, so that Qt paints on it instead of spreading fills over the pool.
  auto task = std::make_shared<std::packaged_task<IGPImage()>>(std::move(render));
  const std::shared_future<IGPImage> rendering = task->get_future().share();
  // Finished renderings are pruned here, so FStarted holds only the ones still running plus this
  // one.
  std::erase_if(FStarted, IsDone);
  FStarted.push_back(rendering);
  Keep(key, rendering);
  QThreadPool *pool = QThreadPool::globalInstance();
  pool->reserveThread();
  pool->startOnReservedThread([task] { (*task)(); });
}

void TRenderCache::Keep(const TKey &key, std::shared_future<IGPImage> image) {
  // Evicts the front entry. A prefetch evicted here keeps running, and the destructor still waits
  // for it through FStarted.
  if (FEntries.size() == kCapacity)
    FEntries.erase(FEntries.begin());
  FEntries.push_back({key, std::move(image)});
}

} // namespace tessella
