#pragma once
// The pseudo-random generator of a job: uniform, seeded once (from the clock unless a seed is
// given). Each composition owns one, so parallel jobs never share it.
#include <cstdint>
#include <random>
#include <string_view>

namespace tessella {

class TRandomSource {
public:
  TRandomSource(); // seeded from the clock
  explicit TRandomSource(uint64_t seed) : FEngine(seed) {}

  void Seed(uint64_t seed) { FEngine.seed(seed); }
  // A uniform integer from 0 to n - 1 (0 when n <= 0).
  int Random(int n);
  // A uniform integer in [lo, hi).
  int RandomRange(int lo, int hi) { return lo + Random(hi - lo); }

private:
  std::mt19937_64 FEngine;
};

// A generator for code that runs outside a job (one per thread).
TRandomSource &ThreadRandom();

// The seed of one photo's random stream, from the run's seed and the photo's key: a 64-bit
// FNV-1a hash of the seed's eight bytes (little-endian first) and the key's bytes, finished by
// the SplitMix64 mixer. Defined bit for bit, so a seed and a key give the same stream in any run,
// on any machine, whatever else the run holds.
uint64_t StreamSeed(uint64_t seed, std::string_view key);

} // namespace tessella
