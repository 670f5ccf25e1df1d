#include "core/raster/parallel_rows.h"

#include "core/raster/argb_rows.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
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

TPixelThreadLimit::TPixelThreadLimit(int threads) : FPrevious(tThreadLimit) {
  tThreadLimit = std::max(1, threads);
}

TPixelThreadLimit::~TPixelThreadLimit() { tThreadLimit = FPrevious; }

namespace bands {

// Threads that take bands off the calling thread, kept between calls: starting threads for every
// routine cost more than a small routine gains from them. Its own pool, not Qt's: a band that
// converts or scales an image still lets Qt spread that over Qt's pool, as a thread of ours.
QThreadPool &HelperPool() {
  static QThreadPool *const pool = [] {
    auto *threads = new QThreadPool; // lives as long as the process
    threads->setMaxThreadCount(UsableCoreCount());
    return threads;
  }();
  return *pool;
}

// The bands of one call. The calling thread and every helper that starts in time take the next
// band until none is left, so a call never waits for a helper that has not started (the pool
// may be busy with another call's bands, or this call may run on one of its threads).
struct TBandRun {
  TBandRun(int count, int threads, const std::function<void(int begin, int end)> &fn)
      : Count(count), Threads(threads), Fn(fn), Errors(size_t(threads)) {}

  void TakeBands() {
    for (int i = Next++; i < Threads; i = Next++) {
      try {
        Fn(static_cast<int>(int64_t(Count) * i / Threads),
           static_cast<int>(int64_t(Count) * (i + 1) / Threads));
      } catch (...) {
        Errors[size_t(i)] = std::current_exception();
      }
      std::lock_guard lock(Lock);
      if (++Finished == Threads)
        AllFinished.notify_all();
    }
  }

  void WaitForAll() {
    std::unique_lock lock(Lock);
    AllFinished.wait(lock, [this] { return Finished == Threads; });
  }

  const int Count, Threads;
  const std::function<void(int begin, int end)> &Fn; // called only while a band is left
  std::vector<std::exception_ptr> Errors;
  std::atomic<int> Next{0};
  std::mutex Lock;
  std::condition_variable AllFinished;
  int Finished = 0;
};

// Runs fn over `threads` consecutive bands of [0, count) and rethrows the first band's error.
void RunBands(int count, int threads, const std::function<void(int begin, int end)> &fn) {
  if (threads == 1) {
    fn(0, count);
    return;
  }
  // Shared with the helpers: one that starts after the last band still finds the run.
  const auto run = std::make_shared<TBandRun>(count, threads, fn);
  for (int i = 1; i < threads; ++i)
    HelperPool().start([run] { run->TakeBands(); });
  run->TakeBands();
  run->WaitForAll();
  for (const std::exception_ptr &e : run->Errors)
    if (e)
      std::rethrow_exception(e);
}

} // namespace bands

void ParallelRows(int rows, const std::function<void(int begin, int end)> &fn) {
  if (rows > 0)
    bands::RunBands(rows, std::clamp(rows / kMinRowsPerThread, 1, PixelThreadCount()), fn);
}

void ParallelChunks(int chunks, const std::function<void(int begin, int end)> &fn) {
  if (chunks > 0)
    bands::RunBands(chunks, std::min(chunks, PixelThreadCount()), fn);
}

void ForEachScanLine(QImage &image, const std::function<void(uint32_t *line, int y)> &fn) {
  const TArgbRows rows(image);
  ParallelRows(image.height(), [&](int begin, int end) {
    for (int y = begin; y < end; ++y)
      fn(rows[y], y);
  });
}

} // namespace tessella
