#pragma once
// What one photo's elements were rendered into is usually what the next photo needs again (a
// fixed text, a tinted logo): a job keeps the last few rendered elements, keyed by everything
// they were made from, and hands out shared copies instead of rendering them anew. Renderings
// started ahead run on threads of Qt's pool; the cache does not outlive them.
#include "core/raster/gp_image.h"
#include "watermark/text_style.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <future>
#include <variant>
#include <vector>

namespace tessella {

// A styled text as it will be rendered.
struct TTextRenderKey {
  QString Text;
  TTextStyle Style;
  bool operator==(const TTextRenderKey &) const = default;
};

// A picture file recoloured to a tint; its size and time tell an edited file apart.
struct TPictureRenderKey {
  QString Path;
  qint64 Size = 0;
  QDateTime Modified;
  TColor Tint = kColorNone;
  bool operator==(const TPictureRenderKey &) const = default;
};

// Reads a picture file's size and time for its key.
TPictureRenderKey PictureKey(const QString &path, TColor tint);

class TRenderCache {
public:
  using TKey = std::variant<TTextRenderKey, TPictureRenderKey>;

  TRenderCache() = default;
  TRenderCache(const TRenderCache &) = delete;
  TRenderCache &operator=(const TRenderCache &) = delete;
  // Waits for every rendering started ahead, kept or not: none runs on after the job, which
  // may be the last thing the program does before it tears Qt down.
  ~TRenderCache();

  // The kept rendering for key, or what render returns (kept for next time when not empty).
  // A rendering still under way is waited for; its errors are raised here.
  IGPImage Get(const TKey &key, const std::function<IGPImage()> &render);

  // Starts rendering key on a thread of its own (from Qt's pool), unless it is kept already.
  void Prefetch(const TKey &key, std::function<IGPImage()> render);

private:
  static constexpr size_t kCapacity = 8;
  struct TEntry {
    TKey Key;
    std::shared_future<IGPImage> Image;
  };
  std::vector<TEntry>::iterator Find(const TKey &key);
  void Keep(const TKey &key, std::shared_future<IGPImage> image);
  std::vector<TEntry> FEntries; // the most recently used last
  std::vector<std::shared_future<IGPImage>> FStarted; // renderings started ahead, until done
};

} // namespace tessella
