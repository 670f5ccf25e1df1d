// Loading a photo stored sideways (EXIF orientation 6) upright: decoded straight into the
// turned frame, against decoding as stored and turning afterwards, and against the plain
// decode that ignores the orientation; and decoded upright for a long edge of 2048 pixels
// (BENCH_LONG_EDGE), reduced while decoding. Prints medians and their ratios to the plain decode.
// Peak memory of one way alone: /usr/bin/time -v bench_upright --benchmark_filter=NAME
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"
#include "core/raster/resize_rule.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

using namespace tessella;

namespace {

QString gPhoto;
TResizeRule gWebRule;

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

void DecodeUprightReduced(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadUprightImageFile(gPhoto, {}, gWebRule));
}

BENCHMARK(PlainDecode)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeThenTurn)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUpright)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUprightReduced)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv) {
  return RunRatioBenchmarks(
      argc, argv,
      [] {
        gPhoto = BenchPhoto("coast.jpg");
        const int longEdge = qEnvironmentVariableIntValue("BENCH_LONG_EDGE");
        gWebRule = {TResizeRule::TKind::LongEdge, longEdge > 0 ? longEdge : 2048};
      },
      "PlainDecode", "the plain decode");
}
