#include "core/raster/parallel_rows.h"

#include <algorithm>
#include <exception>
#include <sched.h>
#include <thread>
#include <vector>

namespace tessella {

namespace {
// 0 means "every core".
thread_local int tThreadLimit = 0;
// Bands below this many rows are not worth a thread.
constexpr int kMinRowsPerThread = 16;
} // namespace

int UsableCoreCount() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
    return std::max(1, CPU_COUNT(&cores));
  return int(std::max(1u, std::thread::hardware_concurrency()));
}

int PixelThreadCount() { return tThreadLimit > 0 ? tThreadLimit : UsableCoreCount(); }

TSingleThreadPixels::TSingleThreadPixels(int threads) : FPrevious(tThreadLimit) {
  tThreadLimit = std::max(1, threads);
}

TSingleThreadPixels::~TSingleThreadPixels() { tThreadLimit = FPrevious; }

namespace {

// Runs fn over `threads` consecutive bands of [0, count) and rethrows the first band's error.
void RunBands(int count, int threads, const std::function<void(int begin, int end)> &fn) {
  if (threads == 1) {
    fn(0, count);
    return;
  }
  std::vector<std::exception_ptr> errors(static_cast<size_t>(threads));
  std::vector<std::thread> workers;
  auto band = [&](int i) {
    try {
      fn(static_cast<int>(int64_t(count) * i / threads),
         static_cast<int>(int64_t(count) * (i + 1) / threads));
    } catch (...) {
      errors[static_cast<size_t>(i)] = std::current_exception();
    }
  };
  for (int i = 1; i < threads; ++i)
    workers.emplace_back(band, i);
  band(0);
  for (std::thread &t : workers)
    t.join();
  for (const std::exception_ptr &e : errors)
    if (e)
      std::rethrow_exception(e);
}

} // namespace

void ParallelRows(int rows, const std::function<void(int begin, int end)> &fn) {
  if (rows > 0)
    RunBands(rows, std::clamp(rows / kMinRowsPerThread, 1, PixelThreadCount()), fn);
}

void ParallelChunks(int chunks, const std::function<void(int begin, int end)> &fn) {
  if (chunks > 0)
    RunBands(chunks, std::min(chunks, PixelThreadCount()), fn);
}

void ForEachScanLine(QImage &image, const std::function<void(uint32_t *line, int y)> &fn) {
  uchar *bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  ParallelRows(image.height(), [&](int begin, int end) {
    for (int y = begin; y < end; ++y)
      fn(reinterpret_cast<uint32_t *>(bits + y * stride), y);
  });
}

} // namespace tessella
