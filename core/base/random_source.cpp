#include "core/base/random_source.h"

#include <chrono>

namespace tessella {

TRandomSource::TRandomSource()
    : FEngine(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int TRandomSource::Random(int n) {
  if (n <= 0)
    return 0;
  return static_cast<int>(std::uniform_int_distribution<int64_t>(0, n - 1)(FEngine));
}

TRandomSource &ThreadRandom() {
  thread_local TRandomSource source;
  return source;
}

} // namespace tessella
