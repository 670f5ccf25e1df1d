#pragma once
// The pseudo-random generator of a job: uniform, seeded once (from the clock unless a seed is
// given). Each composition owns one, so parallel jobs never share it.
#include <cstdint>
#include <random>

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

} // namespace tessella
