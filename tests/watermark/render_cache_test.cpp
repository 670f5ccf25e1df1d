// The job's cache of rendered elements, with renderings started ahead on threads of their own.
#include "core/base/errors.h"
#include "watermark/render_cache.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace tessella;

namespace {

TRenderCache::TKey Key(const QString &text) { return TTextRenderKey{text, {}}; }

IGPImage Filled(QRgb color) {
  IGPImage image = CreateBitmap(4, 2);
  image->Fill(color);
  return image;
}

} // namespace

TEST(RenderCache, HandsOverAStartedRenderingAndForgetsAFailedOne) {
  TRenderCache cache;
  int rendered = 0;
  const auto render = [&rendered](QRgb color) {
    return [&rendered, color] {
      ++rendered;
      return Filled(color);
    };
  };
  cache.Prefetch(Key("ahead"), [] { return Filled(0xFF0000FFu); });
  EXPECT_EQ(cache.Get(Key("ahead"), render(0xFFFF0000u))->Pixels().pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(rendered, 0) << "the rendering started ahead was used";
  cache.Prefetch(Key("ahead"), [] { return Filled(0xFF00FF00u); }); // kept already: no new start
  EXPECT_EQ(cache.Get(Key("ahead"), render(0xFFFF0000u))->Pixels().pixel(0, 0), 0xFF0000FFu);

  EXPECT_EQ(cache.Get(Key("other"), render(0xFFFF0000u))->Pixels().pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(rendered, 1);

  cache.Prefetch(Key("broken"), []() -> IGPImage { throw EGPError(TGPStatus::GenericError, "no font"); });
  EXPECT_THROW(cache.Get(Key("broken"), render(0xFFFF0000u)), EGPError);
  EXPECT_EQ(cache.Get(Key("broken"), render(0xFF00FF00u))->Pixels().pixel(0, 0), 0xFF00FF00u)
      << "the failure was not kept";
}

// A job that ends (a failed photo, a cancel) must not leave renderings running: the program
// may tear Qt down right after it. Evicted renderings count too.
TEST(RenderCache, OutlivesNoRenderingStartedAhead) {
  std::atomic<int> finished = 0;
  const auto slow = [&finished] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ++finished;
    return Filled(0xFF0000FFu);
  };
  constexpr int kStarted = 10; // more than the cache keeps
  {
    TRenderCache cache;
    for (int i = 0; i < kStarted; ++i)
      cache.Prefetch(Key(QString::number(i)), slow);
  }
  EXPECT_EQ(finished, kStarted);
}
