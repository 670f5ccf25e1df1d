/*
 * Draws uniform integers from a 64-bit Mersenne Twister engine, and builds each photo's stream
 * seed by an FNV-1a hash of a run seed and a key, finished by SplitMix64 mixing.
 */
#include "core/base/random_source.h"

#include <chrono>

namespace tessella {

TRandomSource::TRandomSource()
    : FEngine(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int TRandomSource::Random(int n) {
  if (n <= 0)
    return 0;
  // Here n is at least 1, so the range 0..n-1 is never empty; n = 6 gives one of 0 to 5.
  return static_cast<int>(std::uniform_int_distribution<int64_t>(0, n - 1)(FEngine));
}

namespace {

constexpr uint64_t kFnvOffsetBasis = 0xCBF29CE484222325u;
constexpr uint64_t kFnvPrime = 0x100000001B3u;

uint64_t FnvAdd(uint64_t hash, unsigned char byte) { return (hash ^ byte) * kFnvPrime; }

// The finishing step of SplitMix64: every bit of the hash moves every bit of the seed.
uint64_t SplitMix64Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

} // namespace

uint64_t StreamSeed(uint64_t seed, std::string_view key) {
  uint64_t hash = kFnvOffsetBasis;
  // The seed goes in lowest byte first, taken by shifts, so the hash does not depend on the
  // machine's byte order.
  for (int i = 0; i < 8; ++i)
    hash = FnvAdd(hash, static_cast<unsigned char>(seed >> (8 * i)));
  for (char c : key)
    hash = FnvAdd(hash, static_cast<unsigned char>(c));
  return SplitMix64Mix(hash);
}

TRandomSource &ThreadRandom() {
  thread_local TRandomSource source;
  return source;
}

} // namespace tessella
