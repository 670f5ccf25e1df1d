#pragma once
// Splitting the rows of a pixel routine over the cores. An item running alone (the preview)
// may use every core; a batch worker runs its items single-threaded by holding a
// TPixelThreadLimit for its whole life, so that workers do not compete for the same cores.
#include <QImage>
#include <cstdint>
#include <functional>

namespace tessella {

// The cores the calling thread may run on (its CPU affinity), at least 1.
int UsableCoreCount();

// Threads a pixel routine may use on the calling thread: the usable cores unless limited.
int PixelThreadCount();

// Limits the pixel routines of the calling thread to the given number of threads while it
// lives (1 by default).
class TPixelThreadLimit {
public:
  explicit TPixelThreadLimit(int threads = 1);
  ~TPixelThreadLimit();
  TPixelThreadLimit(const TPixelThreadLimit &) = delete;
  TPixelThreadLimit &operator=(const TPixelThreadLimit &) = delete;

private:
  int FPrevious;
};

// Calls fn(line, y) for every scan line of a 32-bit image (as TArgbRows takes it), the rows split
// as ParallelRows splits them. The image is detached once before the threads start.
void ForEachScanLine(QImage &image, const std::function<void(uint32_t *line, int y)> &fn);

// Calls fn(begin, end) over consecutive bands of [0, rows) that together cover every row once,
// on up to PixelThreadCount() threads: the calling thread and helpers kept between calls take
// the bands in turn; returns when all are done. An exception of any band is rethrown (the first
// band's that failed).
void ParallelRows(int rows, const std::function<void(int begin, int end)> &fn);

// The same for chunks that are each worth a thread (strips, tiles, bands of many rows): every
// chunk may go to a thread of its own.
void ParallelChunks(int chunks, const std::function<void(int begin, int end)> &fn);

} // namespace tessella
