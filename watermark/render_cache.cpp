#include "watermark/render_cache.h"

#include <QFileInfo>
#include <algorithm>

namespace tessella {

TPictureRenderKey PictureKey(const QString &path, TColor tint) {
  const QFileInfo file(path);
  return {path, file.size(), file.lastModified(), tint};
}

IGPImage TRenderCache::Get(const TKey &key, const std::function<IGPImage()> &render) {
  const auto kept = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&key](const TEntry &entry) { return entry.Key == key; });
  if (kept != FEntries.end()) {
    std::rotate(kept, kept + 1, FEntries.end());
    try {
      IGPImage image = FEntries.back().Image.get();
      if (image && !image->IsEmpty())
        return image;
    } catch (...) {
      FEntries.pop_back(); // a failed rendering is not kept
      throw;
    }
    FEntries.pop_back();
    return render();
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
  if (std::none_of(FEntries.begin(), FEntries.end(), [&key](const TEntry &entry) { return entry.Key == key; }))
    Keep(key, std::async(std::launch::async, std::move(render)).share());
}

void TRenderCache::Keep(const TKey &key, std::shared_future<IGPImage> image) {
  if (FEntries.size() == kCapacity)
    FEntries.erase(FEntries.begin());
  FEntries.push_back({key, std::move(image)});
}

} // namespace tessella
