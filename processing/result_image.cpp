/*
 * Creates zero-filled 32-bit ARGB images. An image smaller than one 2 MiB huge page comes from
 * QImage itself and is cleared with fill. A larger one gets its own anonymous mapping, aligned to
 * a 2 MiB boundary and advised to use huge pages. QImage hands that mapping to Unmap when its last
 * reference goes.
 */
#include "processing/result_image.h"

#include "core/errors.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>

namespace tessella {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

struct TMapping {
  void *Address;
  size_t Length;
};

void Unmap(void *info) {
  const auto *mapping = static_cast<TMapping *>(info);
  munmap(mapping->Address, mapping->Length);
  delete mapping;
}

[[noreturn]] void RaiseOutOfMemory(int width, int height) {
  RaiseGPError(TGPStatus::OutOfMemory,
               "bitmap " + std::to_string(width) + " x " + std::to_string(height));
}

} // namespace

QImage NewArgbImage(int width, int height) {
  const qsizetype stride = qsizetype(width) * 4;
  const size_t bytes = size_t(stride) * size_t(height);
  if (bytes < kHugePage) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A zero width or height gives 0 bytes and a null image, which is returned without raising.
    if (image.isNull() && bytes > 0)
      RaiseOutOfMemory(width, height);
    image.fill(0);
    return image;
  }
  // Anonymous memory starts zeroed; the extra huge page leaves room to align the pixels.
  const size_t length = bytes + kHugePage;
  void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED)
    RaiseOutOfMemory(width, height);
  // Rounds the mapping address up to the next 2 MiB boundary; for example, 0x7f0000101000 becomes
  // 0x7f0000200000. The extra page in length guarantees that all bytes still fit after the shift.
  auto *pixels = reinterpret_cast<uchar *>(
      (reinterpret_cast<uintptr_t>(address) + kHugePage - 1) & ~uintptr_t(kHugePage - 1));
  madvise(pixels, bytes, MADV_HUGEPAGE);
  return QImage(pixels, width, height, stride, QImage::Format_ARGB32, Unmap,
                new TMapping{address, length});
}

} // namespace tessella
