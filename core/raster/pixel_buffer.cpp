/*
 * Large ARGB images get their pixels from anonymous mappings rounded up to whole 2 MiB pages,
 * aligned on a 2 MiB boundary and marked MADV_HUGEPAGE, and handed to QImage with ReleaseBuffer as
 * cleanup. When the last QImage sharing a buffer goes, ReleaseBuffer either parks the mapping in a
 * small mutex-guarded list or unmaps it. AllocatePixelBuffer looks in that list first for a
 * mapping of exactly the rounded length. Images smaller than one huge page use QImage's own
 * allocation.
 */
#include "core/raster/pixel_buffer.h"

#include "core/base/errors.h"
#include "core/raster/gp_image.h"

#include <cstdint>
#include <mutex>
#include <vector>
#include <sys/mman.h>

namespace tessella {

namespace {

// The alignment masks below rely on this being a power of two.
constexpr size_t kHugePage = size_t(2) << 20;

struct TBufferMapping {
  void *Start;
  size_t Length;
};

// A few released buffers are kept for the next image of the same size, which then needs no
// fresh pages at all (a batch decodes photos of one camera one after another).
constexpr size_t kKeptBuffers = 4;
std::mutex gKeptMutex;
// Entries match by rounded length: 4000 x 3000 (48,000,000 bytes) rounds up to 23 huge pages
// (48,234,496 bytes), so any size rounding to the same length reuses the entry.
std::vector<TBufferMapping> gKept;

void ReleaseBuffer(void *info) {
  auto *mapping = static_cast<TBufferMapping *>(info);
  {
    std::lock_guard lock(gKeptMutex);
    if (gKept.size() < kKeptBuffers) {
      gKept.push_back(*mapping);
      delete mapping;
      return;
    }
  }
  munmap(mapping->Start, mapping->Length);
  delete mapping;
}

void *TakeKeptBuffer(size_t length) {
  std::lock_guard lock(gKeptMutex);
  for (auto it = gKept.begin(); it != gKept.end(); ++it)
    if (it->Length == length) {
      void *start = it->Start;
      gKept.erase(it);
      return start;
    }
  return nullptr;
}

// Maps length bytes starting on a huge-page boundary: map a little more, then trim both ends.
void *MapAligned(size_t length) {
  // One extra huge page of padding guarantees that an aligned run of length bytes fits inside the
  // raw mapping.
  const size_t padded = length + kHugePage;
  void *raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED)
    return nullptr;
  const auto base = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t start = (base + kHugePage - 1) & ~(kHugePage - 1);
  if (start > base)
    munmap(raw, start - base);
  const uintptr_t end = base + padded;
  if (end > start + length)
    munmap(reinterpret_cast<void *>(start + length), end - (start + length));
  return reinterpret_cast<void *>(start);
}

} // namespace

QImage AllocatePixelBuffer(int width, int height) {
  if (!IsAcceptableImageSize(width, height))
    RaiseGPError(TGPStatus::InvalidParameter,
                 "image size " + std::to_string(width) + " x " + std::to_string(height));
  const size_t stride = size_t(width) * 4;
  const size_t bytes = stride * size_t(height);
  const size_t length = (bytes + kHugePage - 1) & ~(kHugePage - 1);
  void *start = TakeKeptBuffer(length);
  if (!start) {
    start = MapAligned(length);
    if (!start)
      RaiseGPError(TGPStatus::OutOfMemory,
                   "pixel buffer " + std::to_string(width) + " x " + std::to_string(height));
    // Only fresh mappings are advised; a reused one keeps the advice it was given.
    madvise(start, length, MADV_HUGEPAGE);
  }
  auto *mapping = new TBufferMapping{start, length};
  // The rows are packed, width * 4 bytes each; QImage calls ReleaseBuffer with mapping when the
  // last copy goes.
  return QImage(static_cast<uchar *>(start), width, height, qsizetype(stride),
                QImage::Format_ARGB32, ReleaseBuffer, mapping);
}

QImage AllocateArgbImage(int width, int height) {
  if (qint64(width) * height * 4 >= qint64(kHugePage))
    return AllocatePixelBuffer(width, height);
  QImage image(width, height, QImage::Format_ARGB32);
  // A null image of zero width or height is returned as it is, not raised.
  if (image.isNull() && width > 0 && height > 0)
    RaiseGPError(TGPStatus::OutOfMemory, "bitmap " + std::to_string(width) + " x " + std::to_string(height));
  return image;
}

void AdviseHugePages(void *data, size_t length) {
  const auto base = reinterpret_cast<uintptr_t>(data);
  const uintptr_t start = (base + kHugePage - 1) & ~(kHugePage - 1);
  // End rounds down, so only whole pages inside the range are advised; a buffer under 2 MiB
  // usually gets none.
  const uintptr_t end = (base + length) & ~(kHugePage - 1);
  if (end > start)
    madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
}

QImage NewArgbImage(int width, int height) {
  QImage image = AllocateArgbImage(width, height);
  image.fill(0);
  return image;
}

} // namespace tessella
