// Loading a photo stored sideways (EXIF orientation 6) upright: decoded straight into the
// turned frame, against decoding as stored and turning afterwards, and against the plain
// decode that ignores the orientation. Prints medians and their ratios to the plain decode.
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

using namespace tessella;

namespace {

QString gPhoto;

void PlainDecode(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadImageFile(gPhoto));
}

void DecodeThenTurn(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(AutoOrient(LoadImageFile(gPhoto)));
}

void DecodeUpright(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadUprightImageFile(gPhoto));
}

BENCHMARK(PlainDecode)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeThenTurn)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUpright)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv) {
  return RunRatioBenchmarks(argc, argv, [] { gPhoto = BenchPhoto("coast.jpg"); }, "PlainDecode", "the plain decode");
}
