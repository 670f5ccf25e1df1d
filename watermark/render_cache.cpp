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
    return FEntries.back().Image;
  }
  IGPImage image = render();
  if (!image || image->IsEmpty())
    return image;
  if (FEntries.size() == kCapacity)
    FEntries.erase(FEntries.begin());
  FEntries.push_back({key, image});
  return image;
}

} // namespace tessella
